#pragma once
// The main-window control that holds a scenario key's value.
#include <string>

#include "form/main_form.h"
#include "core/runtime_fault.h"
#include "scenario/scenario_keys.h"

namespace vantorra::scenario {

template <class T>
T& KeyControl(const ScenarioKey& key) {
  auto* control = dynamic_cast<T*>(form::frmMain().FindControl(key.control, key.index));
  if (!control) throw RuntimeFault(fault::InvalidCall, "No control " + std::string(key.control) + " for " + std::string(key.key));
  return *control;
}

}  // namespace vantorra::scenario
