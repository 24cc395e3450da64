#pragma once
#include "core/types.h"

namespace vantorra {

// value x 2^bits when left is non-zero (out of the 32-bit range is an Overflow fault), else
// value integer-divided by 2^bits, truncated toward zero (negative values move toward zero).
Long Shift(Long value, Long bits, Long left);

}  // namespace vantorra
