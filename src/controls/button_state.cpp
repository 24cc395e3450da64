/*
 * Set stores a new state and runs onChange only when the state actually differs.
 */
#include "controls/button_state.h"

namespace vantorra::controls {

void PointerStates::Set(ButtonState state) {
  if (state == state_) return;
  state_ = state;
  if (onChange) onChange(state);
}

}  // namespace vantorra::controls
