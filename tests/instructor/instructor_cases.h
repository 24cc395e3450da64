#pragma once
// The instructor's monitors over one poll's context: the monitor's tables of cases, the
// instructor's procedures as steps, and the sound requests written as the recording front ends
// log them.
#include <string>

#include "core/c_number.h"
#include "instructor/instructor.h"
#include "monitor/check_cases.h"

namespace vantorra::testsupport {

// A procedure of the program's instructor as a step of a poll.
template <void (instructor::Instructor::*Procedure)(PollContext&)>
void ByInstructor(PollContext& p) {
  (instructor::ProgramInstructor().*Procedure)(p);
}

inline std::string Perhaps(const std::string& wav, Long id, Long interval, Long priority) {
  return Tabbed({"PlayPerhaps", wav, std::to_string(id), std::to_string(interval), std::to_string(priority)});
}
inline std::string Always(const std::string& wav) { return Tabbed({"PlayAlways", wav}); }
inline std::string SoundRoot(const std::string& wav) { return Tabbed({"PlayAlwaysSoundRoot", wav}); }
inline std::string Number(double value) { return Tabbed({"SpeakThisNumberAlways", CNumberG(value, 15)}); }

}  // namespace vantorra::testsupport
