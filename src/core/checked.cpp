#include "core/checked.h"

namespace vantorra {

Currency Currency::FromDouble(double value) {
  // The fixed-point range is about +-9.22e14.
  const double scaled = std::nearbyint(value * 10000.0);
  if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) RaiseOverflow();
  return FromRaw(static_cast<int64_t>(scaled));
}

}  // namespace vantorra
