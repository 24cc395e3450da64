/*
 * Holds the aircraft identification that is installed. Until one is installed, and after nullptr,
 * NoIdentity answers false for every aircraft.
 */
#include "simlink/snapshot_identity.h"

#include "platform/installed.h"

namespace vantorra {
namespace {

class NoIdentity final : public AircraftIdentity {
 public:
  bool IsSupportedCessna152(const SimSnapshot&) override { return false; }
};

platform::Installed<AircraftIdentity, NoIdentity> identity;

}  // namespace

void InstallAircraftIdentity(AircraftIdentity* installed) { identity.Install(installed); }

AircraftIdentity& CurrentAircraftIdentity() { return identity.Current(); }

}  // namespace vantorra
