/*
 * Holds the installed InstructorCalls. Until one is installed, Instructor returns the default,
 * whose calls read nothing and change nothing.
 */
#include "aircraft/instructor_calls.h"

#include "platform/installed.h"

namespace vantorra::aircraft {
namespace {
platform::Installed<InstructorCalls> instructor;
}

void InstallInstructorCalls(InstructorCalls* calls) { instructor.Install(calls); }
InstructorCalls& Instructor() { return instructor.Current(); }

}  // namespace vantorra::aircraft
