/*
 * Turns raw mouse events into the button's pointer states through a PointerStates machine, which
 * asks the Probe whether a mouse button is down and whether a point lies inside. The machine's
 * change callback runs Entered, which stores the state, redraws, shows or hides the shared tooltip
 * and emits StateChange. Click is emitted separately, on a left press followed by a left release
 * inside.
 */
#include "controls/view/web_button.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include "controls/twips.h"

namespace vantorra::controls {

WebButton::WebButton(QWidget* parent) : ButtonSurface(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // 2340 by 1200 twips, converted to pixels by integer division.
  resize(2340 / kTwipsPerPixel, 1200 / kTwipsPerPixel);
  probe_.buttonDown = [] { return QGuiApplication::mouseButtons() != Qt::NoButton; };
  // Edges count as inside, so a point at x == width() still hits.
  probe_.pointInside = [this](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height(); };
  states_.onChange = [this](ButtonState state) { Entered(state); };
}

void WebButton::DrawBackground(QPainter& painter) { DrawShading(painter, Scheme::Grey, false); }

ToolTipSource WebButton::Source() const {
  const QWidget* host = window();
  const QPoint at = mapTo(host, QPoint(0, 0));
  // The tooltip is placed in twips relative to the top-level window, not to this button.
  return {toolTipText_, tag_, ToTwips(at.x()), ToTwips(at.y()), ToTwips(width())};
}

void WebButton::Entered(ButtonState state) {
  SetStateValue(state);
  Redraw();
  if (toolTip_) {
    if (state == kHover)
      PrepareToolTip(*toolTip_, Source());
    else
      toolTip_->Hide();
  }
  emit StateChange(state);
}

bool WebButton::Inside(QPoint point) const { return probe_.pointInside(point); }

void WebButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  states_.Press();
}

void WebButton::mouseMoveEvent(QMouseEvent* event) {
  states_.Move(Inside(event->position().toPoint()), probe_.buttonDown());
}

void WebButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool inside = Inside(event->position().toPoint());
  // Decided before leftPressed_ is cleared, so a release counts as a click only if the left button
  // went down on this button.
  const bool click = inside && leftPressed_ && event->button() == Qt::LeftButton;
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  states_.Release(inside);
  if (click) emit Click();
}

// Without a mouse button down no move arrives once the pointer is gone: leaving is that move.
void WebButton::leaveEvent(QEvent*) {
  // With a button held, states_ already knows the button is down, so leaving is left to the next
  // move or release.
  if (!states_.ButtonDown()) states_.Move(false, false);
}

}  // namespace vantorra::controls
