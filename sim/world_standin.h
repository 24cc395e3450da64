#pragma once
// The stand-in's world: one aircraft, flown by the stand-in's pilot through the flight model or
// moved by a scripted flight on the world's own clock, encoded into the offsets before every
// batch, and changed by what the program writes: pause, placement, radios, weather, time, fuel,
// controls and failures. With a scenery list the ground, the magnetic variation and NAV1 follow
// the aircraft, and the pilot flies a placed approach to a landing on the runway it was placed for.
//
// The server calls BeforeBatch and AfterWrite on its own thread; the other members may be
// called from any thread.
#include <functional>
#include <string>
#include <mutex>
#include <optional>

#include "model_flight.h"
#include "model_state.h"
#include "scenery.h"
#include "script.h"
#include "standin_pilot.h"
#include "terrain.h"
#include "world.h"

namespace vantorra::sim {

// Seconds on a clock that never goes back.
using WorldClock = std::function<double()>;
WorldClock SteadyWorldClock();

class StandInWorld final : public World {
 public:
  explicit StandInWorld(AircraftState initial = DefaultAircraft(), WorldClock clock = SteadyWorldClock());

  // From now on the aircraft follows the script, from its start; values the script does not
  // give stay with the aircraft (and with the program's writes).
  void PlayScript(FlightScript script);
  // Seconds of the script played so far (the script stands still while the simulator is paused).
  double ScriptTime() const;

  // From now on the ground follows the terrain wherever the aircraft is (a script that gives
  // the ground keeps it); without one the ground stays as the state or script sets it.
  void SetTerrain(Terrain terrain);

  // The scenery list: its terrain (as SetTerrain), its runways for the pilot and its ILS for
  // NAV1, and, with variationFromScenery, the magnetic variation of the nearest airport within
  // the terrain's reach, from the aircraft's next move or placement on. Only the terrain touches
  // a scripted flight.
  void SetScenery(Scenery scenery, bool variationFromScenery = true);

  // The pilot who flies the aircraft when no script does (unless set: a clean pilot of the
  // built-in trainer).
  void SetPilot(StandInPilot pilot);

  // What the stand-in tells in its output: the pilot's notices, and where the aircraft the pilot
  // flies touches down and comes to rest (a runway of the scenery list, or off every runway).
  void SetNotices(std::function<void(const std::string&)> notice);

  // A pause set by the program ends after this many seconds, as if a pilot had ended it
  // (negative: never). 5 seconds unless set.
  void SetResumeAfterPause(double seconds);

  AircraftState State() const;
  void SetState(const AircraftState& state);

  void BeforeBatch(OffsetSpace& space) override;
  void AfterWrite(OffsetSpace& space, uint32_t offset, uint32_t size) override;
  bool LinkDown() const override;

 private:
  void Advance(double now);
  void Fly(double seconds);
  void FollowTerrain();
  void FollowScenery();
  void TellWhereOnTheGround(const char* what);
  void ApplyWriteEffects(const OffsetSpace& space, uint32_t offset, uint32_t size, bool absorbed);

  mutable std::mutex mutex_;
  AircraftState state_;
  WorldClock clock_;
  FlightModelSettings settings_;
  std::optional<FlightScript> script_;
  std::optional<Terrain> terrain_;
  std::optional<Scenery> scenery_;
  bool variationFromScenery_ = false;
  StandInPilot pilot_;
  bool placed_ = false;  // the pilot has yet to take in a placement
  std::function<void(const std::string&)> notice_;
  double scriptTime_ = 0;
  std::optional<double> lastTime_;
  std::optional<double> pausedSince_;
  double resumeAfterPause_ = 5;
};

}  // namespace vantorra::sim
