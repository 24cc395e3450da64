#include "approach/landing_runway_calls.h"

#include "platform/installed.h"

namespace vantorra::approach {
namespace {

platform::Installed<LandingRunwayCalls, LandingRunwayCalls> calls;

}  // namespace

void InstallLandingRunwayCalls(LandingRunwayCalls* c) { calls.Install(c); }

LandingRunwayCalls& CurrentLandingRunwayCalls() { return calls.Current(); }

}  // namespace vantorra::approach
