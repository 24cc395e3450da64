/*
 * A focusable command button: its state is 1 while it has focus and 0 otherwise, and it is drawn
 * shaded from its back colour, with a focus frame while focused and enabled. It emits Click on
 * Space, or on a left click released inside it.
 */
#include "controls/view/shaded_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/twips.h"

namespace vantorra::controls {

ShadedButton::ShadedButton(QWidget* parent) : ButtonSurface(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // 1590 x 870 twips is a 106 x 58 pixel button.
  resize(1590 / kTwipsPerPixel, 870 / kTwipsPerPixel);
}

void ShadedButton::DrawBackground(QPainter& painter) {
  const bool focused = State() == 1 && Properties().enabled;
  DrawShading(painter, SchemeOf(Properties().backColor), focused);
}

void ShadedButton::focusInEvent(QFocusEvent*) {
  SetStateValue(1);
  Redraw();
}

void ShadedButton::focusOutEvent(QFocusEvent*) {
  SetStateValue(0);
  Redraw();
}

void ShadedButton::keyPressEvent(QKeyEvent* event) {
  // Only a Space whose text is a plain blank clicks; other keys go to the base handler.
  if (event->key() == Qt::Key_Space && event->text() == " ")
    emit Click();
  else
    ButtonSurface::keyPressEvent(event);
}

void ShadedButton::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  ButtonSurface::mousePressEvent(event);  // takes the focus
}

void ShadedButton::mouseReleaseEvent(QMouseEvent* event) {
  // A press that was not the left button, or a release outside the button, gives no click; the
  // flag is cleared on every release.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit Click();
}

}  // namespace vantorra::controls
