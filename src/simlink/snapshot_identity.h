#pragma once
// The aircraft identification of a snapshot: the decode asks it of the snapshot it is decoding,
// while it reads the maximum speed, and the monitor once per poll. It belongs to the instructor,
// which sits above this library and installs its tests here when the program is wired together.
#include "simlink/snapshot.h"

namespace vantorra {

class AircraftIdentity {
 public:
  virtual ~AircraftIdentity() = default;
  virtual bool IsSupportedCessna152(const SimSnapshot& s) = 0;
  virtual bool IsSupportedCessna172(const SimSnapshot& /*s*/) { return false; }
  virtual bool IsSupportedBoeing737(const SimSnapshot& /*s*/) { return false; }
  // The two flags the Boeing 737 identification sets alongside.
  virtual bool Boeing737FlagA() { return false; }
  virtual bool Boeing737FlagB() { return false; }
};

// nullptr restores the default, which recognises no aircraft.
void InstallAircraftIdentity(AircraftIdentity* identity);
AircraftIdentity& CurrentAircraftIdentity();

}  // namespace vantorra
