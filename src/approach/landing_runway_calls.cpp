/*
 * Holds the one installed LandingRunwayCalls in a MustInstall slot: InstallLandingRunwayCalls
 * stores it and CurrentLandingRunwayCalls returns it.
 */
#include "approach/landing_runway_calls.h"

#include "platform/installed.h"

namespace vantorra::approach {
namespace {

platform::MustInstall<LandingRunwayCalls> calls("LandingRunwayCalls");

}  // namespace

void InstallLandingRunwayCalls(LandingRunwayCalls* c) { calls.Install(c); }

LandingRunwayCalls& CurrentLandingRunwayCalls() { return calls.Current(); }

}  // namespace vantorra::approach
