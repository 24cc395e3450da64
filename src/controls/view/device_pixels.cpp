/*
 * Turns a size in widget pixels into whole device pixels at a possibly fractional ratio by
 * rounding each side up, and makes an image of that size tagged with the ratio.
 */
#include "controls/view/device_pixels.h"

#include <cmath>

namespace vantorra::controls {

QSize CoveringPixels(QSize size, qreal pixelRatio) {
  const QSizeF scaled = QSizeF(size) * pixelRatio;
  return {static_cast<int>(std::ceil(scaled.width())), static_cast<int>(std::ceil(scaled.height()))};
}

QImage ImageAtPixelRatio(QSize size, qreal pixelRatio) {
  QImage image(CoveringPixels(size, pixelRatio), QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

}  // namespace vantorra::controls
