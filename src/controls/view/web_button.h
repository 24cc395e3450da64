#pragma once
// The web-style button: follows the pointer itself through normal (0), hover (1) and pressed
// (2), reports every change of state, drives the main window's shared tooltip while the
// pointer rests on it, and draws a grey face with a caption or one picture per state.
#include <functional>

#include "controls/button_state.h"
#include "controls/tooltip.h"
#include "controls/view/button_surface.h"

namespace vantorra::controls {

class WebButton : public ButtonSurface {
  Q_OBJECT
 public:
  explicit WebButton(QWidget* parent = nullptr);

  // The container's properties the button reads: tooltip text and Tag.
  void SetToolTipText(const std::string& text) { toolTipText_ = text; }
  void SetTag(const std::string& tag) { tag_ = tag; }
  // The main window's tooltip; none installed: no tooltip.
  void SetSharedToolTip(SharedToolTip* tip) { toolTip_ = tip; }

  // What the button asks the window system: whether a mouse button is down and whether a point
  // of its own lies inside it (edges included). Tests replace them.
  struct Probe {
    std::function<bool()> buttonDown;
    std::function<bool(QPoint)> pointInside;
  };
  void SetProbe(Probe probe) { probe_ = std::move(probe); }

 signals:
  // Every change of state, with the new state.
  void StateChange(int state);

 protected:
  void DrawBackground(QPainter& painter) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Entered(ButtonState state);
  ToolTipSource Source() const;
  bool Inside(QPoint point) const;

  PointerStates states_;
  Probe probe_;
  SharedToolTip* toolTip_ = nullptr;
  std::string toolTipText_;
  std::string tag_;
  bool leftPressed_ = false;
};

}  // namespace vantorra::controls
