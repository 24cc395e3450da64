#include "app/view/tab_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <optional>
#include <utility>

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

// A picture's edges on whole device pixels, so that they stay sharp at any scale.
qreal Snap(qreal at, qreal ratio) { return std::round(at * ratio) / ratio; }

// The part of the name after its folder and before ".png", upper case.
QString BaseName(const std::string& name) {
  QString base = ToQt(name).section('/', -1).toUpper();
  if (base.endsWith(".PNG")) base.chop(4);
  return base;
}

// Sets the font to the largest size from `pixels` down, and at it the least closing-up of its
// letters (a quarter pixel at a time, at most half a pixel), at which the text's ink fits `room`;
// the ink it then has.
QRectF FitInk(QFont& font, const QString& text, const QImage& image, int pixels, qreal room) {
  QRectF ink;
  for (; pixels > 1; --pixels) {
    for (qreal spacing : {0.0, -0.25, -0.5}) {
      font.setPixelSize(pixels);
      font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
      ink = QFontMetricsF(font, &image).tightBoundingRect(text);
      if (ink.width() <= room) return ink;
    }
  }
  return ink;
}

// The caption's ink centred under the disc in the look's font, fitted to keep kTabCaptionMargin
// from either side wherever its start falls on a device pixel. Centred by its ink, not its
// advance: a bold "Pre-Flight" reaches past its advance, and more on one side.
TabCaption LayOutCaption(const Page& page, const Look& look, const QImage& image) {
  const qreal ratio = image.devicePixelRatio(), width = kTabPictureSize.width();
  TabCaption caption{page.caption, QFont(kProgramFontFamily), {}};
  caption.font.setBold(look.selected);
  const QRectF ink = FitInk(caption.font, caption.text, image, look.selected ? kSelectedCaptionPixels : kCaptionPixels,
                            width - 2 * kTabCaptionMargin - 1 / ratio);
  caption.baselineStart = QPointF(Snap((width - ink.width()) / 2 - ink.left(), ratio), Snap(kCaptionBaseline, ratio));
  return caption;
}

void Draw(QImage& image, const Page& page, const Look& look) {
  const qreal ratio = image.devicePixelRatio();
  const auto snap = [ratio](qreal at) { return Snap(at, ratio); };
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

  const TabCaption caption = LayOutCaption(page, look, image);
  painter.setFont(caption.font);
  painter.setPen(QColor(look.caption));
  painter.drawText(caption.baselineStart, caption.text);
}

// The page and look a resource name stands for.
std::optional<std::pair<const Page*, const Look*>> Find(const std::string& name) {
  const QString base = BaseName(name);
  for (const Page& page : kPages)
    for (const Look& look : kLooks)
      if (base == QString("%1_%2").arg(page.name, look.state)) return std::pair{&page, &look};
  return std::nullopt;
}

}  // namespace

QImage DrawTabPicture(const std::string& name, qreal pixelRatio) {
  const auto found = Find(name);
  if (!found) return {};
  QImage image = controls::ImageAtPixelRatio(kTabPictureSize, pixelRatio);
  Draw(image, *found->first, *found->second);
  return image;
}

std::optional<TabCaption> TabPictureCaption(const std::string& name, const QImage& image) {
  const auto found = Find(name);
  if (!found) return std::nullopt;
  return LayOutCaption(*found->first, *found->second, image);
}

std::vector<std::string> TabPictureNames() {
  std::vector<std::string> names;
  for (const Page& page : kPages)
    for (const Look& look : kLooks) names.push_back(std::string(page.name) + "_" + look.state);
  return names;
}

}  // namespace vantorra::view
