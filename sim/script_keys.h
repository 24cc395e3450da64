#pragma once
// The keys of a flight script: the value of the aircraft state each one sets and how it moves
// between keyframes.
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "model_state.h"

namespace vantorra::sim {

enum class Blend {
  Linear,     // interpolated
  Angle,      // interpolated the short way round, 0 to 360
  Longitude,  // interpolated the short way round, -180 to 180
  Step,       // changes at the keyframe; before its first keyframe the aircraft's own value holds
  Clock,      // seconds of the day, running on from each keyframe that gives it
};

// Where a key's value lives; `index` is the engine or cloud layer of a numbered key.
using ScriptAccess = std::variant<double& (*)(AircraftState&, int), int& (*)(AircraftState&, int),
                                  bool& (*)(AircraftState&, int), std::string& (*)(AircraftState&, int)>;

struct ScriptKey {
  std::string_view name;
  Blend blend;
  ScriptAccess access;
  int count = 0;  // 0: a plain key; n: numbered keys name_1 to name_n
};

// The largest number a script may give a key, either sign: single precision's largest, the
// widest field the simulator keeps a number in but for a double (the traffic tables' positions
// and altitudes). Within it every value between keyframes, every difference of two values (the
// height above the ground) and every value the encoder scales for its field stays finite.
inline constexpr double kLargestScriptNumber = std::numeric_limits<float>::max();

// The key a name in a script stands for ("n1_2" is key "n1" with index 1); nullptr when none.
const ScriptKey* FindScriptKey(std::string_view name, int& index);

}  // namespace vantorra::sim
