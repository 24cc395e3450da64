#pragma once
// The web-style button's three states and how the pointer moves it between them. The window
// system's capture keeps the moves coming while a mouse button is down; the widget asks the
// pointer's position and the mouse buttons through a probe that tests replace.
#include <functional>

namespace vantorra::controls {

enum ButtonState : int { kNormal = 0, kHover = 1, kPressed = 2 };

// The state a pointer move leads to.
constexpr ButtonState StateForPointer(bool inside, bool buttonDown) {
  if (inside) return buttonDown ? kPressed : kHover;
  return buttonDown ? kHover : kNormal;
}

class PointerStates {
 public:
  // Runs on every real change of state, with the new state.
  std::function<void(ButtonState)> onChange;

  ButtonState State() const { return state_; }
  // A new state runs onChange; the same state again does nothing.
  void Set(ButtonState state);

  // Any mouse button pressed over the button.
  void Press() {
    buttonDown_ = true;
    Set(kPressed);
  }
  void Move(bool inside, bool buttonDown) {
    buttonDown_ = buttonDown;
    Set(StateForPointer(inside, buttonDown));
  }
  void Release(bool inside) {
    buttonDown_ = false;
    Set(inside ? kHover : kNormal);
  }
  bool ButtonDown() const { return buttonDown_; }

 private:
  ButtonState state_ = kNormal;
  bool buttonDown_ = false;
};

}  // namespace vantorra::controls
