/*
 * Keeps a button's properties and draws its face into a cached pixmap, which paintEvent only
 * copies to the screen. Setters assign a field, may redraw, and emit PropertyChanged. A redraw
 * sizes the pixmap to the device pixels at the current ratio, fills it with the back colour, draws
 * the shaded background or the state's picture, then the caption and icon. Subclasses supply
 * DrawBackground, set the state through SetStateValue and then call Redraw.
 */
#include "controls/view/button_surface.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "controls/face.h"
#include "controls/twips.h"
#include "controls/view/device_pixels.h"

namespace vantorra::controls {
namespace {

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

ButtonSurface::ButtonSurface(QWidget* parent) : QWidget(parent), properties_(NewButtonProperties(font())) {
  // The cached face covers the whole widget, so Qt need not clear the area before paintEvent.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

template <class T, class V>
void ButtonSurface::Store(T& field, V&& value, bool redraw) {
  // PropertyChanged is emitted even when the new value equals the old one.
  field = std::forward<V>(value);
  if (redraw) Redraw();
  emit PropertyChanged();
}

void ButtonSurface::SetCaption(const QString& caption) {
  // Only a changed caption alters sizeHint, so only then is the layout told to recompute.
  const bool resized = caption != properties_.caption;
  Store(properties_.caption, caption, true);
  if (resized) updateGeometry();
}
void ButtonSurface::SetEnabled(bool enabled) {
  // Written directly rather than through Store because the widget's own enabled state must change
  // as well.
  properties_.enabled = enabled;
  QWidget::setEnabled(enabled);  // a disabled button takes no input
  Redraw();
  emit PropertyChanged();
}
void ButtonSurface::SetFont(const QFont& font) { Store(properties_.font, font, true); }
void ButtonSurface::SetFontBold(bool bold) {
  // The font is edited in place and then stored onto itself only to get the redraw and the change
  // signal.
  properties_.font.setBold(bold);
  Store(properties_.font, properties_.font, true);
}
void ButtonSurface::SetFontItalic(bool italic) {
  properties_.font.setItalic(italic);
  Store(properties_.font, properties_.font, true);
}
void ButtonSurface::SetFontName(const QString& name) {
  properties_.font.setFamily(name);
  Store(properties_.font, properties_.font, true);
}
void ButtonSurface::SetFontSize(double size) {
  properties_.font.setPointSizeF(size);
  Store(properties_.font, properties_.font, true);
}
void ButtonSurface::SetForeColor(RawColor color) { Store(properties_.foreColor, color, true); }
void ButtonSurface::SetImageNormal(const QImage& image) { Store(properties_.imageNormal, image, true); }
void ButtonSurface::SetButtonStyle(int style) { Store(properties_.buttonStyle, style, true); }
void ButtonSurface::SetIcon(const QImage& icon) { Store(properties_.icon, icon, true); }
void ButtonSurface::SetBackColor(RawColor color) { Store(properties_.backColor, color, false); }
void ButtonSurface::SetImageHover(const QImage& image) { Store(properties_.imageHover, image, false); }
void ButtonSurface::SetImageDown(const QImage& image) { Store(properties_.imageDown, image, false); }
void ButtonSurface::SetImageDisable(const QImage& image) { Store(properties_.imageDisable, image, false); }
void ButtonSurface::SetPictureSource(PictureSource source) {
  pictureSource_ = std::move(source);
  Redraw();
}

void ButtonSurface::ReadBag(const PropertyBag& bag) {
  // The parent's font is the ambient font when there is a parent; loading emits no
  // PropertyChanged.
  properties_ = ReadProperties(bag, parentWidget() ? parentWidget()->font() : font());
  QWidget::setEnabled(properties_.enabled);
  Redraw();
}

PropertyBag ButtonSurface::WriteBag() const {
  return WriteProperties(properties_, parentWidget() ? parentWidget()->font() : font());
}

const QImage& ButtonSurface::Picture(PictureSlot slot) const {
  const auto& p = properties_;
  switch (slot) {
    case PictureSlot::Hover: return p.imageHover;
    case PictureSlot::Down: return p.imageDown;
    case PictureSlot::Disable: return p.imageDisable;
    case PictureSlot::Normal: break;
  }
  return p.imageNormal;
}

ButtonSurface::PictureSlot ButtonSurface::PictureSlotForState() const {
  // States 1 and 2 use the hover and down pictures only when those are set; otherwise, and for any
  // other state, the normal picture shows.
  if (state_ == 1 && !properties_.imageHover.isNull()) return PictureSlot::Hover;
  if (state_ == 2 && !properties_.imageDown.isNull()) return PictureSlot::Down;
  return PictureSlot::Normal;
}

// The picture of the slot as the face is drawn: from the source at the face's resolution, else
// the bitmap, enlarged on a scaled screen.
QImage ButtonSurface::PictureAtFaceResolution(PictureSlot slot) const {
  if (pictureSource_) {
    QImage drawn = pictureSource_(slot, face_.devicePixelRatio());
    if (!drawn.isNull()) return drawn;
  }
  return Picture(slot);
}

void ButtonSurface::Redraw() { RedrawAt(devicePixelRatioF()); }

// Whole device pixels enough to cover the button wherever a fractional scale puts its edges.
QSize ButtonSurface::FacePixels(qreal pixelRatio) const {
  // A 106 x 58 widget at ratio 1.25 gives 133 x 73 device pixels; an empty widget still gets a 1 x
  // 1 face.
  return CoveringPixels(size().expandedTo(QSize(1, 1)), pixelRatio);
}

// The face is drawn at the resolution it is shown at: on a scaled screen the caption is as sharp
// as the text of the labels beside the button.
void ButtonSurface::RedrawAt(qreal pixelRatio) {
  ++redraws_;
  const QSize pixels = FacePixels(pixelRatio);
  // The pixmap is reallocated only when its pixel size or ratio changes; otherwise it is reused
  // and refilled.
  if (face_.size() != pixels || face_.devicePixelRatio() != pixelRatio) {
    face_ = QPixmap(pixels);
    face_.setDevicePixelRatio(pixelRatio);
  }
  face_.fill(ToQColor(Resolve(properties_.backColor)));  // clearing shows the back colour
  QPainter painter(&face_);
  const bool picture = properties_.PictureStyle();
  // A disabled button always gets the shaded background, and in picture style DrawCaption lays the
  // disable picture over it. A state outside 0 to 2 leaves only the back colour under the caption.
  if (!properties_.enabled) {
    DrawBackground(painter);
  } else if (state_ >= 0 && state_ <= 2) {
    if (picture)
      painter.drawImage(0, 0, PictureAtFaceResolution(PictureSlotForState()));
    else
      DrawBackground(painter);
  }
  DrawCaption(painter);
  painter.end();
  update();
}

void ButtonSurface::DrawShading(QPainter& painter, Scheme scheme, bool focusFrame) {
  const bool enabled = properties_.enabled;
  const auto rows = ShadeRows(scheme, BaseLevel(enabled), height());
  // Each row across the whole face, the last one down to its edge (beyond the button's own size
  // only where a fractional scale rounds the face up).
  const QSizeF face = face_.deviceIndependentSize();
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    // If there are 58 rows and the face is 58.4 units high (133 device pixels at 1.25), the last
    // row is drawn 1.4 units tall.
    const qreal rowHeight = y + 1 == static_cast<int>(rows.size()) ? face.height() - y : 1;
    painter.fillRect(QRectF(0, y, face.width(), rowHeight), ToQColor(rows[y]));
  }
  // Border and focus lines are laid out in twips, at 15 per pixel, and each is turned back into a
  // pixel run for filling.
  const int w = ToTwips(width()), h = ToTwips(height());
  for (const auto& line : BorderLines(w, h)) {
    const PixelRun run = ToPixelRun(line);
    painter.fillRect(run.x, run.y, run.width, run.height, ToQColor(BorderColor(enabled)));
  }
  if (!focusFrame) return;
  for (const auto& line : FocusLines(w, h)) {
    const PixelRun run = ToPixelRun(line);
    painter.fillRect(run.x, run.y, run.width, run.height, ToQColor(kFocusFrame));
  }
}

void ButtonSurface::DrawCaption(QPainter& painter) {
  const auto& p = properties_;
  // In picture style a disabled button shows its disable picture, if one is set, and never shows
  // the caption or icon.
  if (!p.enabled && p.PictureStyle()) {
    if (!p.imageDisable.isNull()) painter.drawImage(0, 0, PictureAtFaceResolution(PictureSlot::Disable));
  }
  if (p.PictureStyle()) return;
  const RawColor textColor = p.enabled ? p.foreColor : syscolor::GrayText;
  painter.setFont(p.font);
  painter.setPen(ToQColor(Resolve(textColor)));
  const QFontMetrics metrics(p.font);
  const bool pressed = state_ == 2;
  if (!p.caption.isEmpty()) {
    const QStringList lines = p.caption.split('|');
    int y = (height() - metrics.height() * static_cast<int>(lines.size())) / 2;
    for (const QString& line : lines) {
      // A pressed button shifts each line one pixel right and down.
      const int x = (width() - metrics.horizontalAdvance(line)) / 2 + (pressed ? 1 : 0);
      painter.drawText(x, y + (pressed ? 1 : 0) + metrics.ascent(), line);
      y += metrics.height();
    }
  }
  if (!p.icon.isNull()) {
    // The icon sits one pixel up and left of centre when not pressed, so pressing moves it
    // down-right by one.
    const int shift = pressed ? 0 : 1;
    painter.drawImage((width() - p.icon.width()) / 2 - shift, (height() - p.icon.height()) / 2 - shift, p.icon);
  }
}

QSize ButtonSurface::sizeHint() const {
  const QFontMetrics metrics(properties_.font);
  const QStringList lines = properties_.caption.split('|');
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return {std::max(widest + 24, 60), std::max(metrics.height() * static_cast<int>(lines.size()) + 12, 26)};
}

void ButtonSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The device painted on: the screen's, or a picture of the button taken at another resolution.
  const qreal pixelRatio = painter.paintEngine()->paintDevice()->devicePixelRatio();
  // A device at another ratio, such as a grab, gets the face redrawn at that ratio first, and that
  // counts as a redraw.
  if (face_.size() != FacePixels(pixelRatio) || face_.devicePixelRatio() != pixelRatio) RedrawAt(pixelRatio);
  painter.drawPixmap(0, 0, face_);
}

// The face pixmap is sized from the widget, so a new size needs a new face.
void ButtonSurface::resizeEvent(QResizeEvent*) { Redraw(); }


}  // namespace vantorra::controls
