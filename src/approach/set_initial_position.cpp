/*
 * The approach's placement service. SetInitialPosition copies the runway chosen in the list,
 * queues the placement writes, switches the flight mode to cruise and then sets the approach
 * conditions, all inside Trap. ConnectApproachHandlers installs a static adapter that forwards to
 * it.
 */
#include "approach/set_initial_position.h"

#include "approach/airport_search.h"
#include "approach/approach_conditions.h"
#include "approach/approach_runways.h"
#include "approach/placement.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "simlink/placement_service.h"

namespace vantorra::approach {
namespace {

class ApproachPlacement final : public PlacementService {
 public:
  void SetInitialPosition(Integer magneticVariation) override { approach::SetInitialPosition(magneticVariation); }
};

}  // namespace

void SetInitialPosition(Integer magneticVariation) {
  Trap("SetInitialPosition", [&] {
    const RunwayEntry* chosen = ChosenRunway();
    if (!chosen) return;
    // Placement and conditions both work from this one copy of the entry.
    const RunwayEntry e = *chosen;
    QueuePlacementWrites(ComputePlacement(e, PlacementSettingsOfForm(), magneticVariation, CurrentRandom()));
    auto& mode = flight::Flight().mode.FlightMode;
    mode.Landing = False;
    mode.TakeOff = False;
    mode.Taxiing = False;
    mode.Cruise = True;
    SetApproachConditions(e, CurrentRandom());
  });
}

void ConnectApproachHandlers() {
  // The adapter is static, so the pointer handed to InstallPlacementService stays valid for the
  // rest of the run.
  static ApproachPlacement placement;
  InstallPlacementService(&placement);
  ConnectApproachPage();
}

}  // namespace vantorra::approach
