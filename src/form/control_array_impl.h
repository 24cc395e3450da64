#pragma once
#include <memory>

#include "core/runtime_fault.h"

namespace vantorra::form {

template <class T>
T& ControlArray<T>::operator()(int index) const {
  // A missing member of a control array is "Control array element doesn't exist" (340).
  if (!Has(index)) throw RuntimeFault(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  return *items_[index];
}

}  // namespace vantorra::form
