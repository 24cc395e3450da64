#pragma once
// The pilot of the stand-in's aircraft. Placed in the air on an approach to a runway of the
// scenery list (approach_plan.h), the pilot flies that approach as a pilot would: the legs on
// their true courses corrected for the wind, each turn onto the next leg begun where the aircraft
// rolls out on its line, a stable 3-degree path to the aiming point, the speed brought back to
// the approach speed with the flaps set notch by notch on the way, idle power over the threshold,
// a flare to a gentle touchdown with the nose straightened down the runway, then braking to a
// stop on the centre line with flaps up and the controls held for the wind, hard at once where
// the runway left needs it. A runway too short to stop on, the pilot says so as it plans.
// Anywhere else, or at a speed no aircraft of the stand-in flies at (a speed written to it), the
// pilot holds the heading and glides down at 3 degrees, flares and stops; such a speed ends an
// approach begun, and the pilot says so.
#include <functional>
#include <optional>
#include <string>

#include "aircraft_figures.h"
#include "approach_plan.h"
#include "model_flight.h"
#include "model_state.h"
#include "pilot_habits.h"
#include "scenery.h"

namespace vantorra::sim {

class StandInPilot {
 public:
  explicit StandInPilot(AircraftFigures figures = {}, PilotHabits habits = {});

  // The aircraft has just been placed: the approach is planned afresh (none without scenery).
  // The pilot sets the NAV1 course to the runway's.
  void Placed(AircraftState& state, const Scenery* scenery);

  // What the pilot asks of the aircraft for its next step; switches (gear, speed brakes, the
  // controls held for the wind on the ground) the pilot sets on the state.
  FlightControls Step(AircraftState& state);

  const std::optional<ApproachPlan>& Plan() const { return plan_; }

  // Where the pilot says what a pilot would say aloud: a runway too short to stop on, a speed
  // the aircraft cannot be flown at.
  void SetNotices(std::function<void(const std::string&)> notice) { notice_ = std::move(notice); }

 private:
  // Feet from the aiming point to a stop with the brakes on hard at once.
  double LandingDistanceFt() const;
  // When the aircraft cannot stop on the planned runway from the aiming point: what the pilot says.
  std::optional<std::string> RunwayTooShort(const std::string& aircraftTitle) const;
  // Tells that the aircraft is at a speed no aircraft of the stand-in flies at, and that no
  // approach is flown.
  void TellUnflyableSpeed(const AircraftState& s) const;

  FlightControls HoldCourse(const AircraftState& s) const;
  FlightControls Approach(AircraftState& s);
  FlightControls RollOut(AircraftState& s) const;
  void NextLegWhenDue(const AircraftState& s);
  double TrackToLeg(const Leg& leg, const GeoPoint& here, double groundSpeedKt) const;
  double FlapsFor(double airspeedKt);

  AircraftFigures figures_;
  PilotHabits habits_;
  std::optional<ApproachPlan> plan_;
  size_t leg_ = 0;
  bool turning_ = false;  // onto leg_, until rolled out on its course
  double placedSpeedKt_ = 0;
  double flapsDeg_ = 0;
  bool flaring_ = false;
  std::function<void(const std::string&)> notice_;
};

}  // namespace vantorra::sim
