// Linked into the program's own main as vantorra-long-link-tries: each try of the link waits ten
// minutes for the simulator's answer instead of two seconds, so that a test can tell a wait the
// program breaks off from one it runs to its end. Nothing else differs from the program.
#include "simlink/sim_link.h"
#include "tools/long_link_tries.h"

namespace {

[[maybe_unused]] const bool kTriesLengthened = [] {
  vantorra::SimLinkTimings timings;
  timings.sendTimeoutMs = vantorra::testsupport::kLongLinkTryMs;
  vantorra::SetSimLinkTimingsForTest(timings);
  return true;
}();

}  // namespace
