#pragma once
// The shaded button: the program's ordinary command button. Its face is shaded row by row in
// the scheme its back colour chooses, with a light-blue frame while it has the focus; it
// raises Click on a mouse click and on every press of the space key, repeats included.
#include "controls/view/button_surface.h"

namespace vantorra::controls {

class ShadedButton : public ButtonSurface {
  Q_OBJECT
 public:
  explicit ShadedButton(QWidget* parent = nullptr);

 protected:
  void DrawBackground(QPainter& painter) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace vantorra::controls
