#pragma once
// The instructor's settings of the aircraft being flown, which the aircraft profiles (and the
// main window's volume list) ask of the instructor, which sits above them: its own reading of the
// aircraft's configuration file and the volume of its voice. The program installs the
// instructor's when it is wired together; until then nothing is read and the volume is left alone.
#include "core/types.h"

namespace vantorra::aircraft {

class InstructorSettings {
 public:
  virtual ~InstructorSettings() = default;
  // Reads the loaded aircraft's range, ceiling and fuel capacity for the instructor; the result
  // tells whether aircraft.cfg was found.
  virtual bool LoadCFGData() { return false; }
  // Volume by InstructorVolume's list index (0..4), or -999 for silence.
  virtual void SetInstructorVolume(Integer /*volumeIndex*/) {}
};

// nullptr restores the default.
void InstallInstructorSettings(InstructorSettings* settings);
InstructorSettings& CurrentInstructorSettings();

}  // namespace vantorra::aircraft
