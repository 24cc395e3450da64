#include "app/view/tab_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "app/view/program_font.h"
#include "controls/view/device_pixels.h"
#include "platform/qt_text.h"

namespace vantorra::view {
namespace {

struct Page {
  const char* name;
  const char* caption;
};
constexpr Page kPages[] = {{"INFO", "Info"},         {"PILOT", "Pilot"},         {"PREFLIGHT", "Pre-Flight"},
                           {"AIRCRAFT", "Aircraft"}, {"LOGBOOK", "Log Book"},    {"LIVESTATS", "Live Stats"},
                           {"CREDITS", "Credits"}};

struct Look {
  const char* state;
  QRgb frame, top, bottom, disc, caption;
  bool selected;  // a larger, bold caption and a bar along the foot
};
constexpr Look kLooks[] = {
    {"OFF", qRgb(127, 147, 171), qRgb(219, 227, 236), qRgb(185, 198, 214), qRgb(127, 147, 171), qRgb(51, 71, 94), false},
    {"HOVER", qRgb(61, 110, 168), qRgb(240, 244, 250), qRgb(211, 222, 234), qRgb(61, 110, 168), qRgb(32, 82, 144), false},
    {"ON", qRgb(29, 79, 143), qRgb(254, 254, 254), qRgb(240, 244, 248), qRgb(240, 160, 32), qRgb(11, 58, 117), true},
};

// In the picture's own pixels: the frame one pixel wide, the bar of the selected tab five high.
constexpr qreal kFrame = 1, kBar = 5, kCaptionBaseline = 37;
constexpr int kCaptionPixels = 10, kSelectedCaptionPixels = 11;
constexpr QRectF kDisc(22, 8, 17, 17);

// The part of the name after its folder and before ".png", upper case.
QString BaseName(const std::string& name) {
  QString base = ToQt(name).section('/', -1).toUpper();
  if (base.endsWith(".PNG")) base.chop(4);
  return base;
}

void Draw(QImage& image, const Page& page, const Look& look) {
  const qreal ratio = image.devicePixelRatio();
  // The panel's edges on whole device pixels, so that the frame stays sharp at any scale.
  const auto snap = [ratio](qreal at) { return std::round(at * ratio) / ratio; };
  const qreal width = kTabPictureSize.width(), height = kTabPictureSize.height();
  image.fill(look.frame);  // the frame, the bar, and device pixels beyond the picture's own size
  QPainter painter(&image);
  const QRectF panel(QPointF(snap(kFrame), snap(kFrame)),
                     QPointF(snap(width - kFrame), snap(height - (look.selected ? kBar : kFrame))));
  QLinearGradient shade(panel.topLeft(), panel.bottomLeft());
  shade.setColorAt(0, QColor(look.top));
  shade.setColorAt(1, QColor(look.bottom));
  painter.fillRect(panel, shade);

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(look.disc));
  painter.drawEllipse(kDisc);

  QFont font(kProgramFontFamily);
  font.setPixelSize(look.selected ? kSelectedCaptionPixels : kCaptionPixels);
  font.setBold(look.selected);
  painter.setFont(font);
  painter.setPen(QColor(look.caption));
  const QString caption = page.caption;
  const qreal advance = QFontMetricsF(font, &image).horizontalAdvance(caption);
  painter.drawText(QPointF(snap((width - advance) / 2), snap(kCaptionBaseline)), caption);
}

}  // namespace

QImage DrawTabPicture(const std::string& name, qreal pixelRatio) {
  const QString base = BaseName(name);
  for (const Page& page : kPages)
    for (const Look& look : kLooks) {
      if (base != QString("%1_%2").arg(page.name, look.state)) continue;
      QImage image = controls::ImageAtPixelRatio(kTabPictureSize, pixelRatio);
      Draw(image, page, look);
      return image;
    }
  return {};
}

std::vector<std::string> TabPictureNames() {
  std::vector<std::string> names;
  for (const Page& page : kPages)
    for (const Look& look : kLooks) names.push_back(std::string(page.name) + "_" + look.state);
  return names;
}

}  // namespace vantorra::view
