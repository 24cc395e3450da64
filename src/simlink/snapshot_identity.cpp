#include "simlink/snapshot_identity.h"

namespace vantorra {
namespace {

class NoIdentity final : public AircraftIdentity {
 public:
  bool IsSupportedCessna152() override { return false; }
};

NoIdentity noIdentity;
AircraftIdentity* installed = &noIdentity;

}  // namespace

void InstallAircraftIdentity(AircraftIdentity* identity) { installed = identity ? identity : &noIdentity; }

AircraftIdentity& CurrentAircraftIdentity() { return *installed; }

}  // namespace vantorra
