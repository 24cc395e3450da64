// The notices of newly failed instruments, asked for in every ready poll.
// Split family: the notices advise, and are the instructor's (instructor/failures.h).
#include "monitor/steps.h"

namespace vantorra {

// Not on a low approach: below 300 ft in the air in Landing mode the pilot is not disturbed.
void AnnounceFailures(PollContext& p) {
  if (p.now.RadioAltitude < Ft(300) && !p.OnGround() && IsTrue(p.Mode().Landing)) return;
  p.instructor.AnnounceIFInstructorNoticesFailures(p);
}

}  // namespace vantorra
