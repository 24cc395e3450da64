/*
 * Builds spoken numbers from short voice files: a sign word, a hundreds part, and a tens-and-units
 * part that uses whole files for 10 to 19 and for the tens, then two decimals. Hours and minutes
 * and spelled large values reuse it. RelativeBearing and RunningFSX are small helpers for the
 * instructor.
 */
#include "instructor/spoken_numbers.h"

#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/format.h"
#include "core/text.h"
#include "core/trap.h"
#include "instructor/instructor.h"
#include "instructor/speech.h"
#include "monitor/seams.h"
#include "simlink/fs_connect.h"
#include "simlink/sim_link.h"

namespace vantorra::instructor {
namespace {

std::string Digits(double whole) { return Format(whole, "0", "."); }

}  // namespace

void SpeakThisNumberAlways(SoundRequests& sound, double value) {
  Trap("SpeakThisNumberAlways", [&] {
    double v = value;
    if (v < 0) {
      Say(sound, "minus.WAV");
      v = -v;
    }
    if (v == 0) Say(sound, "0.WAV");
    // From 200 up, the whole part is spelled and only the fraction remains. For example, 347.5
    // spells 3, 4, 7, then says Point and 50.
    if (v >= 200) {
      Spell(sound, Digits(Int(v)));
      v -= Int(v);
    } else if (v >= 101) {
      Say(sound, "100And.WAV");
      v -= 100;
    } else if (v >= 100) {
      Say(sound, "100.WAV");
      v -= 100;
    }
    const double whole = Int(v);
    if (v >= 1 && v < 10) {
      Spell(sound, Digits(whole));
    } else if (v >= 10 && v < 20) {
      Say(sound, Format(whole, "00", ".") + ".WAV");
    } else if (v >= 20 && v < 100) {
      // For example, 47 says 40.WAV and then spells 7, while 40 says only 40.WAV.
      const double tens = Int(v / 10) * 10;
      Say(sound, Digits(tens) + ".WAV");
      if (v >= tens + 1) Spell(sound, Digits(whole - tens));
    }
    // Only two decimals are said; for example, 3.25 gives 3, Point, 25.
    if (v * 100 != whole * 100) {
      Say(sound, "Point.WAV");
      Spell(sound, Format((v - whole) * 100, "00", "."));
    }
  });
}

void SpeakAsANumberAlways(SoundRequests& sound, Long value) {
  Trap("SpeakAsANumberAlways", [&] {
    if (value < 200) {
      SpeakThisNumberAlways(sound, value);
    } else {
      Spell(sound, std::to_string(value));
    }
  });
}

void SayAlwaysHoursAndMinutes(SoundRequests& sound, double minutes) {
  Trap("SayAlwaysHoursAndMinutes", [&] {
    const double hours = Int(minutes / 60);
    // For example, 135 minutes says 2, Hours, 15, Minutes; under an hour only the minutes are
    // said.
    if (hours > 1) {
      SpeakThisNumberAlways(sound, hours);
      Say(sound, "Hours.wav");
    } else if (hours == 1) {
      SpeakThisNumberAlways(sound, 1);
      Say(sound, "Hour.wav");
    }
    const double rest = minutes - 60 * hours;
    SpeakThisNumberAlways(sound, rest);
    Say(sound, rest == 1 ? "Minute.wav" : "Minutes.wav");
  });
}

Long RelativeBearing(Long a, Long b) {
  return Trap("RelativeBearing", [&] {
    const Long d = CheckedSub<Long>(a, b);
    // For example, a = 350 and b = 10 give 340, which becomes -20.
    if (d > 180) return static_cast<Long>(d - 360);
    if (d < -180) return static_cast<Long>(d + 360);
    return d;
  });
}

bool Instructor::RunningFSX() {
  return Trap("RunningFSX", [] {
    const Long version = LinkState().SimulatorVersion;
    // A version outside the names table counts as not FSX.
    if (version < 0 || version >= static_cast<Long>(SimulatorNames.size())) return false;
    return UCase(Trim(SimulatorNames[static_cast<size_t>(version)])) == "FSX";
  });
}

}  // namespace vantorra::instructor
