#pragma once
// What the aircraft profiles use of the instructor, which sits above them: the instructor's own
// reading of the aircraft's configuration file and the volume of its voice. The program installs
// the instructor's implementation when it is wired together; until then nothing is read and the
// volume is left alone.
#include "core/types.h"

namespace vantorra::aircraft {

class InstructorCalls {
 public:
  virtual ~InstructorCalls() = default;
  // Reads the loaded aircraft's range, ceiling and fuel capacity for the instructor; the result
  // tells whether aircraft.cfg was found.
  virtual bool LoadCFGData() { return false; }
  // Volume by InstructorVolume's list index (0..4), or -999 for silence.
  virtual void SetInstructorVolume(Integer /*volumeIndex*/) {}
};

// nullptr restores the default.
void InstallInstructorCalls(InstructorCalls* calls);
InstructorCalls& Instructor();

}  // namespace vantorra::aircraft
