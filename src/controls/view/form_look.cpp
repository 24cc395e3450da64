/*
 * Fills a window with the program's back colour and builds its standard text face.
 */
#include "controls/view/form_look.h"

#include <QPalette>
#include <QWidget>

namespace vantorra::controls {

void FillBackground(QWidget& widget, RawColor backColor) {
  // Without auto-fill, the palette's Window colour would not be painted behind the widget.
  widget.setAutoFillBackground(true);
  QPalette back = widget.palette();
  const Rgb color = Resolve(backColor);
  back.setColor(QPalette::Window, QColor(color.red, color.green, color.blue));
  widget.setPalette(back);
}

QFont SansSerif(double points, bool bold) {
  // Registered before the font is made, so a system without that face falls back to these
  // substitutes.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo"});
  QFont font("MS Sans Serif");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace vantorra::controls
