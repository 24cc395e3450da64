#pragma once
// Which of the instructor's own aircraft is loaded: the FSX Boeing 737-800, a Cessna 172 or a
// Cessna 152, by the snapshot asked about. The option frames that follow the loaded aircraft, two
// taxi-phase tests and the Boeing's default take-off speeds are the Instructor's procedures
// (instructor.h).
#include "simlink/snapshot_identity.h"

namespace vantorra::instructor {

class InstructorAircraftIdentity : public AircraftIdentity {
 public:
  // The Boeing and the Cessna 152 only while their frame's monitor box is ticked.
  bool IsSupportedBoeing737(const SimSnapshot& s) override;
  bool IsSupportedCessna172(const SimSnapshot& s) override;
  bool IsSupportedCessna152(const SimSnapshot& s) override;
  bool Boeing737FlagA() override { return flagA_; }
  bool Boeing737FlagB() override { return flagB_; }
  // The Boeing test whatever its monitor box says; sets the two flags.
  bool Boeing737Frame(const SimSnapshot& s);

 private:
  bool flagA_ = false;
  bool flagB_ = false;
};

InstructorAircraftIdentity& Identity();

}  // namespace vantorra::instructor
