/*
 * Holds the installed InstructorSettings. Until one is installed, CurrentInstructorSettings
 * returns the default, whose calls read nothing and leave the volume alone.
 */
#include "aircraft/instructor_settings.h"

#include "platform/installed.h"

namespace vantorra::aircraft {
namespace {
platform::Installed<InstructorSettings> settings;
}

void InstallInstructorSettings(InstructorSettings* s) { settings.Install(s); }
InstructorSettings& CurrentInstructorSettings() { return settings.Current(); }

}  // namespace vantorra::aircraft
