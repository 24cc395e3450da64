#pragma once
// The aircraft identification: the decode asks it while it reads the maximum speed, and the
// monitor once per poll. It belongs to the instructor, which sits above this library and
// installs its tests here when the program is wired together.
namespace vantorra {

class AircraftIdentity {
 public:
  virtual ~AircraftIdentity() = default;
  virtual bool IsSupportedCessna152() = 0;
  virtual bool IsSupportedCessna172() { return false; }
  virtual bool IsSupportedBoeing737() { return false; }
  // The two flags the Boeing 737 identification sets alongside.
  virtual bool Boeing737FlagA() { return false; }
  virtual bool Boeing737FlagB() { return false; }
};

// nullptr restores the default, which recognises no aircraft.
void InstallAircraftIdentity(AircraftIdentity* identity);
AircraftIdentity& CurrentAircraftIdentity();

}  // namespace vantorra
