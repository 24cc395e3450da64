/*
 * Keeps one aircraft under a mutex and moves it along on the world clock before each batch: a
 * script plays if one is set, otherwise the pilot flies the flight model in slices of at most a
 * tenth of a second. After each write by the program, the written values are taken in and the
 * command offsets are acted on (pause, set speeds, radio swap, placement). The state is then
 * encoded back into the offsets. A pause the program sets holds time still until resumeAfterPause_
 * seconds have passed. A placement is handed to the pilot at the next flight step.
 */
#include "world_standin.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "encoder.h"
#include "ils_receiver.h"
#include "runway_under.h"

namespace vantorra::sim {
namespace {

// Offsets the program writes as commands rather than as values of the aircraft.
constexpr uint32_t kPauseControl = 0x0262;
constexpr uint32_t kSetAirspeed = 0x0558;     // knots
constexpr uint32_t kSetGroundSpeed = 0x055C;  // knots
constexpr uint32_t kRadioSwap = 0x3123;       // bits: 8 COM1, 4 COM2, 2 NAV1

// The placement: position and altitude.
constexpr uint32_t kPositionFirst = 0x0560;
// Exclusive end: the placement covers 0x18 bytes from kPositionFirst.
constexpr uint32_t kPositionEnd = 0x0578;

// The flight model's longest step.
constexpr double kFlightStepS = 0.1;

// Overlap of two half-open byte ranges. With first 0x0262 and size 2, a one-byte write at 0x0263
// touches, but one at 0x0264 does not.
bool Touches(uint32_t first, uint32_t size, uint32_t offset, uint32_t writeSize) {
  return offset < first + size && first < offset + writeSize;
}

// The bits combine: 10 swaps COM1 and NAV1 and leaves COM2.
void SwapRadios(AircraftState& s, uint8_t bits) {
  if (bits & 8) std::swap(s.com1Mhz, s.com1StandbyMhz);
  if (bits & 4) std::swap(s.com2Mhz, s.com2StandbyMhz);
  if (bits & 2) std::swap(s.nav1Mhz, s.nav1StandbyMhz);
}

}  // namespace

// Only differences of these values are used, so the epoch does not matter.
WorldClock SteadyWorldClock() {
  return [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
}

StandInWorld::StandInWorld(AircraftState initial, WorldClock clock)
    : state_(std::move(initial)), clock_(std::move(clock)) {}

void StandInWorld::PlayScript(FlightScript script) {
  std::lock_guard lock(mutex_);
  Advance(clock_());  // the world so far, then the script from this moment
  script_ = std::move(script);
  scriptTime_ = 0;
  // Applied at once, so the next batch already shows the script's start.
  ApplyScript(*script_, scriptTime_, state_, terrain_ ? &*terrain_ : nullptr);
}

void StandInWorld::SetTerrain(Terrain terrain) {
  std::lock_guard lock(mutex_);
  terrain_ = std::move(terrain);
  FollowTerrain();
}

void StandInWorld::SetScenery(Scenery scenery, bool variationFromScenery) {
  std::lock_guard lock(mutex_);
  // Replaces any terrain given by SetTerrain.
  terrain_ = Terrain(scenery);
  scenery_ = std::move(scenery);
  variationFromScenery_ = variationFromScenery;
  FollowTerrain();
}

void StandInWorld::SetPilot(StandInPilot pilot) {
  std::lock_guard lock(mutex_);
  pilot_ = std::move(pilot);
  // Handing the current callback over means a pilot set after SetNotices still reports.
  pilot_.SetNotices(notice_);
}

void StandInWorld::SetNotices(std::function<void(const std::string&)> notice) {
  std::lock_guard lock(mutex_);
  notice_ = std::move(notice);
  pilot_.SetNotices(notice_);
}

// Runs with the mutex held. Without scenery, every spot is reported as off every runway, and
// snprintf cuts the text at 199 characters.
void StandInWorld::TellWhereOnTheGround(const char* what) {
  if (!notice_) return;
  const auto spot = scenery_ ? RunwayUnder(*scenery_, {state_.latitudeDeg, state_.longitudeDeg}, state_.trueHeadingDeg)
                             : std::nullopt;
  char text[200];
  if (!spot) {
    std::snprintf(text, sizeof text, "%s off every runway", what);
  } else {
    std::snprintf(text, sizeof text, "%s on %s %s, %.0f ft beyond the threshold, %.0f ft %s of the centre line", what,
                  spot->runway->icao.c_str(), spot->runway->name.c_str(), spot->beyondThresholdFt,
                  std::abs(spot->rightOfCentreFt), spot->rightOfCentreFt < 0 ? "left" : "right");
  }
  notice_(text);
}

void StandInWorld::FollowScenery() {
  if (!scenery_) return;
  if (variationFromScenery_) {
    // terrain_ is set whenever scenery_ is: SetScenery sets both, and nothing clears either.
    if (const auto variation = terrain_->VariationAt(state_.latitudeDeg, state_.longitudeDeg))
      state_.magneticVariationDeg = *variation;
  }
  ReceiveNav1(state_, *scenery_);
}

void StandInWorld::FollowTerrain() {
  // A script that gives the ground keeps it against the terrain.
  if (!terrain_ || (script_ && script_->Gives("ground"))) return;
  state_.groundElevationFt = terrain_->GroundAt(state_.latitudeDeg, state_.longitudeDeg);
}

double StandInWorld::ScriptTime() const {
  std::lock_guard lock(mutex_);
  return scriptTime_;
}

void StandInWorld::SetResumeAfterPause(double seconds) {
  std::lock_guard lock(mutex_);
  resumeAfterPause_ = seconds;
}

AircraftState StandInWorld::State() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void StandInWorld::SetState(const AircraftState& state) {
  std::lock_guard lock(mutex_);
  state_ = state;
}

void StandInWorld::BeforeBatch(OffsetSpace& space) {
  std::lock_guard lock(mutex_);
  Advance(clock_());
  EncodeAircraft(state_, space);
}

bool StandInWorld::LinkDown() const {
  std::lock_guard lock(mutex_);
  return state_.linkDown;
}

void StandInWorld::AfterWrite(OffsetSpace& space, uint32_t offset, uint32_t size) {
  std::lock_guard lock(mutex_);
  // The pause timer starts only when a write turns the pause on.
  const bool wasPaused = state_.paused;
  const bool absorbed = AbsorbWrite(state_, space, offset, size);
  StopFailedEngines(state_);
  ApplyWriteEffects(space, offset, size, absorbed);
  if (Touches(kRadioSwap, 1, offset, size)) space.Set<uint8_t>(kRadioSwap, 0);  // done, ready for the next
  if (state_.paused && !wasPaused) pausedSince_ = clock_();
  if (!state_.paused) pausedSince_.reset();
  // Encoding again lets later reads see the command's results, such as swapped frequencies or a
  // raised altitude.
  EncodeAircraft(state_, space);
}

void StandInWorld::ApplyWriteEffects(const OffsetSpace& space, uint32_t offset, uint32_t size, bool absorbed) {
  if (Touches(kPauseControl, 2, offset, size)) state_.paused = space.Get<uint16_t>(kPauseControl) != 0;
  if (Touches(kSetGroundSpeed, 4, offset, size)) state_.groundSpeedKt = space.Get<int32_t>(kSetGroundSpeed);
  // Applied after the ground speed, so a write covering both leaves ground speed equal to the
  // airspeed.
  if (Touches(kSetAirspeed, 4, offset, size)) {
    state_.indicatedAirspeedKt = space.Get<int32_t>(kSetAirspeed);
    state_.groundSpeedKt = state_.indicatedAirspeedKt;
  }
  if (Touches(kRadioSwap, 1, offset, size)) SwapRadios(state_, space.Get<uint8_t>(kRadioSwap));

  // Only a write that AbsorbWrite reports as taken in counts as a placement.
  if (absorbed && Touches(kPositionFirst, kPositionEnd - kPositionFirst, offset, size)) {
    // Placed: in the air above the ground there, or standing on it (never below it).
    FollowTerrain();
    // Placed at 500 ft over ground at 620 ft, the aircraft stands at 620 ft.
    if (state_.altitudeFt < state_.groundElevationFt) state_.altitudeFt = state_.groundElevationFt;
    state_.onGround = state_.HeightAboveGroundFt() <= kOnGroundToleranceFt;
    if (!state_.onGround) state_.parkingBrake = false;
    placed_ = true;
    // Unscripted, the variation and NAV1 follow the new spot at once instead of at the next
    // flight.
    if (!script_) FollowScenery();
  }
}

void StandInWorld::Advance(double now) {
  // The first call measures zero seconds, and a clock that goes back counts as zero.
  if (!lastTime_) lastTime_ = now;
  double seconds = now - *lastTime_;
  lastTime_ = now;
  if (seconds < 0) seconds = 0;

  if (state_.paused) {
    // Also starts the timer for a pause that did not come through AfterWrite.
    if (!pausedSince_) pausedSince_ = now;
    const double resumeAt = *pausedSince_ + resumeAfterPause_;
    if (resumeAfterPause_ < 0 || now < resumeAt) return;
    state_.paused = false;
    pausedSince_.reset();
    // Paused at 100 with a resume after 5 s, last call at 104 and now at 107: only the 2 s after
    // 105 pass.
    seconds = std::min(seconds, now - resumeAt);
  }

  AdvanceClock(state_, seconds);
  if (script_) {
    scriptTime_ += seconds;
    ApplyScript(*script_, scriptTime_, state_, terrain_ ? &*terrain_ : nullptr);
    StopFailedEngines(state_);  // a scripted running engine stops when it is failed
  } else {
    Fly(seconds);
  }
}

void StandInWorld::Fly(double seconds) {
  // Zero, negative, NaN or infinite spans do nothing, and a pending placement waits.
  if (!(seconds > 0 && std::isfinite(seconds))) return;
  if (placed_) {
    placed_ = false;
    pilot_.Placed(state_, scenery_ ? &*scenery_ : nullptr);
  }
  // 0.25 s gives 3 steps of about 0.083 s each.
  const double steps = std::ceil(seconds / kFlightStepS);
  for (double step = 0; step < steps; ++step) {
    const double dt = seconds / steps;
    const FlightControls controls = pilot_.Step(state_);
    // Touchdown and coming to rest are told once, on the step where they happen.
    const bool wasOnGround = state_.onGround, wasRolling = state_.groundSpeedKt > 0;
    AdvanceFlight(state_, dt, controls, settings_);
    FollowTerrain();
    if (!wasOnGround && state_.onGround) TellWhereOnTheGround("touched down");
    if (state_.onGround && wasRolling && state_.groundSpeedKt == 0) TellWhereOnTheGround("came to rest");
  }
  // Once per call, after every step.
  FollowScenery();
}

}  // namespace vantorra::sim
