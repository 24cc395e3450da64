// Playing a flight script: each track's value at a moment of the flight.
#include <algorithm>
#include <cmath>

#include "model_flight.h"
#include "script.h"
#include "script_keys.h"

namespace vantorra::sim {
namespace {

constexpr double kSecondsPerDay = 86400;

// The difference b - a folded into -180 to 180.
double ShortWay(double a, double b) { return std::remainder(b - a, 360.0); }

double Wrap(double value, double low, double span) {
  double wrapped = std::fmod(value - low, span);
  if (wrapped < 0) wrapped += span;
  return wrapped + low;
}

// The points around `time`: the last at or before it (or the first) and the one after it.
struct Around {
  const ScriptPoint* before;
  const ScriptPoint* after;  // nullptr past the last point or before the first
};

Around PointsAround(const std::vector<ScriptPoint>& points, double time) {
  auto next = std::upper_bound(points.begin(), points.end(), time,
                               [](double t, const ScriptPoint& p) { return t < p.time; });
  if (next == points.begin()) return {&points.front(), nullptr};
  const ScriptPoint* before = &*(next - 1);
  return {before, next == points.end() ? nullptr : &*next};
}

double NumberAt(const ScriptTrack& track, double time) {
  const Around around = PointsAround(track.points, time);
  const ScriptPoint& a = *around.before;
  switch (track.key->blend) {
    case Blend::Step:
      return a.number;
    case Blend::Clock:
      return Wrap(a.number + (time - a.time), 0, kSecondsPerDay);
    case Blend::Linear:
    case Blend::Angle:
    case Blend::Longitude:
      break;
  }
  if (!around.after || time <= a.time) return a.number;
  const ScriptPoint& b = *around.after;
  const double f = (time - a.time) / (b.time - a.time);
  if (track.key->blend == Blend::Angle) return Wrap(a.number + ShortWay(a.number, b.number) * f, 0, 360);
  if (track.key->blend == Blend::Longitude) return Wrap(a.number + ShortWay(a.number, b.number) * f, -180, 360);
  return a.number + (b.number - a.number) * f;
}

void SetTrack(const ScriptTrack& track, double time, AircraftState& state) {
  // A state a script switches at some moment (a replay, a pause) is not on from the flight's start.
  if (track.key->blend == Blend::Step && time < track.points.front().time) return;
  std::visit(
      [&](auto access) {
        auto& target = access(state, track.index);
        using Value = std::remove_cvref_t<decltype(target)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          target = PointsAround(track.points, time).before->text;
        } else if constexpr (std::is_same_v<Value, bool>) {
          target = NumberAt(track, time) != 0;
        } else if constexpr (std::is_same_v<Value, int>) {
          target = static_cast<int>(NumberAt(track, time));
        } else {
          target = NumberAt(track, time);
        }
      },
      track.key->access);
}

const ScriptTrack* FindTrack(const FlightScript& script, std::string_view name) {
  for (const ScriptTrack& track : script.tracks)
    if (track.key->name == name) return &track;
  return nullptr;
}

// Feet a minute along the altitude track at `time`; 0 outside it. Held to the largest number a
// script may give the vertical speed itself: keyframes a hair of a second apart make it endless.
double AltitudeSlope(const ScriptTrack& altitude, double time) {
  const Around around = PointsAround(altitude.points, time);
  if (!around.after || time < around.before->time) return 0;
  const double slope = (around.after->number - around.before->number) / (around.after->time - around.before->time) * 60;
  return std::clamp(slope, -kLargestScriptNumber, kLargestScriptNumber);
}

}  // namespace

void ApplyScript(const FlightScript& script, double time, AircraftState& state, const Terrain* terrain) {
  for (const ScriptTrack& track : script.tracks) SetTrack(track, time, state);
  const bool followsTerrain = terrain && !script.Gives("ground");
  if (followsTerrain) state.groundElevationFt = terrain->GroundAt(state.latitudeDeg, state.longitudeDeg);

  const ScriptTrack* altitude = FindTrack(script, "alt");
  if (altitude && !script.Gives("vs")) state.verticalSpeedFpm = AltitudeSlope(*altitude, time);
  if (script.Gives("ias") && !script.Gives("gs")) state.groundSpeedKt = state.indicatedAirspeedKt;
  if ((altitude || script.Gives("ground") || followsTerrain) && !script.Gives("on_ground"))
    state.onGround = state.HeightAboveGroundFt() <= kOnGroundToleranceFt;
}

}  // namespace vantorra::sim
