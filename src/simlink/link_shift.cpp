/*
 * Multiplies or integer-divides a value by 2^bits in floating point; FSConnect divides to pick out
 * version nibbles.
 */
#include "simlink/link_shift.h"

#include <cmath>

#include "core/checked.h"

namespace vantorra {

Long Shift(Long value, Long bits, Long left) {
  const double factor = std::pow(2.0, static_cast<double>(bits));
  if (left != 0) return CLng(static_cast<double>(value) * factor);
  return IntDiv<Long>(value, CLng(factor));
}

}  // namespace vantorra
