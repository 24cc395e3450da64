/*
 * Whole-degree heading arithmetic, plus a course-line angle in doubles.
 */
#include "core/headings.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"
#include "core/trap.h"

namespace vantorra {

Long RelativeBearing(Long first, Long second) {
  return Trap("RelativeBearing", [&]() -> Long {
    const Long difference = CheckedSub(first, second);
    if (difference > 180) return difference - 360;
    if (difference < -180) return difference + 360;
    return difference;
  });
}

Long ReciprocalHeading(Long heading) {
  if (heading >= 180) return heading - 180;
  return heading + 180;  // below 180 here, so no overflow
}

double CourseLineAngle(double first, double second) {
  // Folds the difference into 0..180 and then takes the nearer side: 30 and 250 give 220, then 40,
  // and min(40, 140) = 40.
  const double apart = std::fmod(std::fabs(first - second), 180.0);
  return std::min(apart, 180 - apart);
}

}  // namespace vantorra
