#pragma once
// Work run as the program's stop action runs it (platform::ActOnStopRequest), or as other work
// is. Header only.
#include <functional>

#include "platform/stop_signals.h"

namespace vantorra::testsupport {

// A stop is to be requested already where inTheStopsAction.
inline void RunAsTheStopsAction(bool inTheStopsAction, const std::function<void()>& work) {
  if (!inTheStopsAction) return work();
  platform::SetStopAction(work);
  platform::ActOnStopRequest();
  platform::SetStopAction(nullptr);
}

}  // namespace vantorra::testsupport
