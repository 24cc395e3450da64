#pragma once
// Which of the instructor's own aircraft is loaded: the FSX Boeing 737-800, a Cessna 172 or a
// Cessna 152; the option frames that follow the loaded aircraft; two taxi-phase tests and the
// Boeing's default take-off speeds.
#include "simlink/snapshot_identity.h"

namespace vantorra::instructor {

class InstructorAircraftIdentity : public AircraftIdentity {
 public:
  // The Boeing and the Cessna 152 only while their frame's monitor box is ticked.
  bool IsSupportedBoeing737() override;
  bool IsSupportedCessna172() override;
  bool IsSupportedCessna152() override;
  bool Boeing737FlagA() override { return flagA_; }
  bool Boeing737FlagB() override { return flagB_; }
  // The Boeing test whatever its monitor box says; sets the two flags.
  bool Boeing737Frame();

 private:
  bool flagA_ = false;
  bool flagB_ = false;
};

InstructorAircraftIdentity& Identity();

// Each option frame and its boxes enabled exactly while its aircraft is loaded.
void Set737Options();
void SetC172Options();
void SetC152Options();
// Parked with the brake set for two polls in the taxi phase after a flight.
bool ShutDownMode();
// In the taxi phase for two polls after a flight.
bool TaxiingInMode();
// Fills the take-off speed boxes that hold no positive number.
void VSpeeds();

}  // namespace vantorra::instructor
