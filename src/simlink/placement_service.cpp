/*
 * Keeps the installed placement service, falling back to NoPlacement, whose SetInitialPosition
 * ignores the variation, until another service is installed.
 */
#include "simlink/placement_service.h"

#include "platform/installed.h"

namespace vantorra {
namespace {

class NoPlacement final : public PlacementService {
 public:
  void SetInitialPosition(Integer) override {}
};

platform::Installed<PlacementService, NoPlacement> placement;

}  // namespace

void InstallPlacementService(PlacementService* service) { placement.Install(service); }

PlacementService& CurrentPlacementService() { return placement.Current(); }

}  // namespace vantorra
