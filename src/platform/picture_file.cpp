#include "platform/picture_file.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace vantorra::platform {

std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  // The header alone can look right in a damaged file: the picture must decode.
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return PictureSize{image.width(), image.height()};
}

}  // namespace vantorra::platform
