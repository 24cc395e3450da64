/*
 * Keeps the ApproachCalls the program installs and returns the one currently in place to callers.
 */
#include "approach/approach_calls.h"

#include "platform/installed.h"

namespace vantorra::approach {
namespace {

platform::Installed<ApproachCalls, ApproachCalls> calls;

}  // namespace

void InstallApproachCalls(ApproachCalls* c) { calls.Install(c); }

ApproachCalls& CurrentApproachCalls() { return calls.Current(); }

}  // namespace vantorra::approach
