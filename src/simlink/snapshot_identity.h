#pragma once
// The aircraft identification the decode asks while it reads the maximum speed. It belongs to
// the instructor, which sits above this library and installs its test here when the program is
// wired together.
namespace vantorra {

class AircraftIdentity {
 public:
  virtual ~AircraftIdentity() = default;
  virtual bool IsSupportedCessna152() = 0;
};

// nullptr restores the default, which recognises no aircraft.
void InstallAircraftIdentity(AircraftIdentity* identity);
AircraftIdentity& CurrentAircraftIdentity();

}  // namespace vantorra
