#include "simlink/placement_service.h"

namespace vantorra {
namespace {

class NoPlacement final : public PlacementService {
 public:
  void SetInitialPosition(Integer) override {}
};

NoPlacement noPlacement;
PlacementService* installed = &noPlacement;

}  // namespace

void InstallPlacementService(PlacementService* service) { installed = service ? service : &noPlacement; }

PlacementService& CurrentPlacementService() { return *installed; }

}  // namespace vantorra
