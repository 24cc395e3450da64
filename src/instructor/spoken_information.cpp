/*
 * Speaks runway, weather and NAV1 facts by chaining voice files through a SoundRequests front end.
 * Most procedures use the poll's front end; WeAreLandingAtRunway uses the installed one. Runway
 * names are cut to their last three characters, spelled as a number and followed by a side word.
 * The ATIS announcement comes in the poll in which the range to the landing runway first drops
 * below the threshold. It says the runway length and surface and the ATIS frequency, and when
 * auto-tuning is on it also queues COM2 to that frequency.
 */
#include "instructor/spoken_information.h"

#include <algorithm>
#include <array>
#include <string>

#include "approach/runway_entry.h"
#include "core/checked.h"
#include "core/display_messages.h"
#include "core/format.h"
#include "core/geodesy.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"
#include "form/main_form.h"
#include "instructor/atis.h"
#include "instructor/instructor.h"
#include "instructor/spoken_numbers.h"
#include "instructor/speech.h"
#include "monitor/flap_speeds.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {
namespace {

// Range is the distance divided by (stall speed + 1). With a 50 kt stall speed, for example, the
// announcement comes inside about 0.2501 × 51 ≈ 12.76 nm.
constexpr double kAtisRange = 0.2501;  // nm per knot of stall speed

void SaySide(SoundRequests& sound, const std::string& side) {
  // Any other last character adds no side word.
  if (side == "L") Say(sound, "left.wav");
  if (side == "R") Say(sound, "right.wav");
  if (side == "C") Say(sound, "centre.wav");
}

// The runway number spelled and its side, from the last three characters of a name.
void SayNumberAndSide(SoundRequests& sound, const std::string& upperName) {
  // For example, "RUNWAY 27L" gives "27L": 2 and 7 are spelled, then left.wav is said.
  const std::string tail = Trim(Right(upperName, 3));
  Spell(sound, Left(tail, 2));
  SaySide(sound, Right(tail, 1));
}

struct CoverageWord {
  Long from, to;
  const char* wav;
};
// Cover 1–2 is few, 3–4 scattered, 5–7 broken and 8 overcast; a cover outside 1 to 8 gets no word.
constexpr CoverageWord kCoverageWords[] = {
    {1, 2, "FewClouds.wav"}, {3, 4, "ScatteredClouds.wav"}, {5, 7, "BrokenCloud.wav"}, {8, 8, "Overcast.wav"}};

constexpr std::array<const char*, 17> kSurfaces = {"ASPHALT", "BITUMINUS", "CONCRETE",   "CORAL", "DIRT", "GRASS",
                                                   "GRAVEL",  "ICE",       "MACADAM",    "OILTREATED", "PLANKS",
                                                   "SAND",    "SHALE",     "SNOW",       "STEELMATS",  "TARMAC",
                                                   "WATER"};

double RangeOf(const PollContext& p, const SimSnapshot& s) {
  const approach::RunwayEntry& landing = p.LandingRunway();
  // Adding 1 keeps a zero stall speed from dividing by zero.
  return CalcDistance(s.Latitude, s.Longitude, landing.latitude, landing.longitude) / (p.figures.IASStallCruise + 1.0);
}

void SayFrequency(SoundRequests& sound, const std::string& frequency) {
  // Expects the form ddd.dd: for example, "128.25" spells 1, 2, 8, then says Decimal, then spells
  // 2, 5.
  Spell(sound, Left(frequency, 3));
  Say(sound, "Decimal.wav");
  Spell(sound, Right(frequency, 2));
}

}  // namespace

void Instructor::SayVisibility(PollContext& p) {
  Trap("SayVisibility", [&] {
    const Currency visibility = p.now.Visibility;
    Say(p.sound, "VisibilityIs.wav");
    // One mile or less says only VeryBad, with no number.
    if (visibility <= CCur(1)) {
      Say(p.sound, "VeryBad.wav");
      return;
    }
    // Only the whole miles are spelled, digit by digit; for example, 15.7 gives 1, 5, then Miles.
    Spell(p.sound, Format(Int(visibility.ToDouble()), "0", "."));
    Say(p.sound, "Miles.wav");
  });
}

// The approach set-up calls this one outside any poll: it speaks through the installed front ends.
void Instructor::WeAreLandingAtRunway(const approach::RunwayEntry& landing) {
  Trap("WeAreLandingAtRunway", [&] {
    SoundRequests& sound = CurrentSoundRequests();
    Say(sound, "WeAreLandingAtRunway.wav");
    SayNumberAndSide(sound, UCase(Trim(landing.Name)));
    Say(sound, "ElevationIs.wav");
    Spell(sound, std::to_string(landing.Altitude));
    Say(sound, "Feet.wav");
  });
}

void RunwayLengthIs(SoundRequests& sound, const approach::RunwayEntry& landing) {
  Trap("RunwayLengthIs", [&] {
    Say(sound, "RunwayLengthIs.wav");
    Spell(sound, std::to_string(landing.Length));
    Say(sound, "Feet.wav");
    SayRunwaySurface(sound, landing);
  });
}

void RunwayHeading(SoundRequests& sound, const approach::RunwayEntry& landing) {
  Trap("RunwayHeading", [&] {
    Say(sound, "RunwayHeading.wav");
    const Integer heading = landing.RunwayHeading;
    // Heading 0 is said as 360; other headings are padded to three digits, so 90 is said as 0, 9,
    // 0.
    Spell(sound, heading == 0 ? std::string("360") : Format(heading, "000", "."));
    Say(sound, "Degrees.wav");
  });
}

double MoreFlapsAt(const PollContext& p) {
  return Trap("MoreFlapsAt", [&] {
    const Long lever = p.now.FlapsAngle;
    // Returns the speed of the first notch the lever is not past; a lever past notch 8 gets notch
    // 9's speed.
    for (size_t notch = 0; notch <= 8; ++notch) {
      if (!FlapsPastNotch(p.figures, lever, notch)) return static_cast<double>(p.figures.FlapSpeeds[notch]);
    }
    return static_cast<double>(p.figures.FlapSpeeds[9]);
  });
}

void Instructor::Nav1IsTunedTo(PollContext& p) {
  Trap("Nav1IsTunedTo", [&] {
    const SimSnapshot& s = p.now;
    const std::string ident = Trim(s.Vor1Ident);
    // An ident of one character or none means nothing is said or shown.
    if (ident.size() <= 1) return;
    DisplayFSMessage("VOR1:" + s.Vor1Ident + "   " + s.Vor1Name, 7);
    Say(p.sound, "Nav1IsTunedTo.wav");
    Spell(p.sound, ident);
    const std::string upper = UCase(Trim(s.Vor1Name));
    // The leading ^ makes "^DME", "^ILS" and "^LOC" match only names that begin with those
    // letters.
    const std::string marked = "^" + upper;
    const auto has = [&](const std::string& text, const char* what) { return text.find(what) != std::string::npos; };
    if (has(s.Vor1Name, "/DME") || has(marked, "^DME")) Say(p.sound, "DME.wav");
    if (has(s.Vor1Name, "ILS/") || has(marked, "^ILS")) {
      Say(p.sound, "ILS.wav");
    } else if (has(s.Vor1Name, "LOC/") || has(marked, "^LOC")) {
      Say(p.sound, "localizer.wav");
    } else {
      // Only ILS and localizer names go on to name the runway.
      return;
    }
    Say(p.sound, "runway.wav");
    SayNumberAndSide(p.sound, upper);
  });
}

void SayCloudCoverage(PollContext& p) {
  Trap("SayCloudCoverage", [&] {
    const SimSnapshot& s = p.now;
    SoundRequests& sound = p.sound;
    // Layer 3 is tested first, so its cover and base are used whenever it has any cover.
    const Long lowerCover = s.CloudLayer3Cover, upperCover = s.CloudLayer2Cover;
    if (lowerCover == 0 && upperCover == 0) {
      Say(sound, "NoSignificantCloud.wav");
      return;
    }
    Long cover = 0, base = 0;
    if (lowerCover > 0) {
      cover = lowerCover;
      base = s.CloudLayer3Base;
    } else if (upperCover > 0) {
      cover = upperCover;
      base = s.CloudLayer2Base;
    } else {
      return;
    }
    for (const CoverageWord& word : kCoverageWords)
      if (cover >= word.from && cover <= word.to) Say(sound, word.wav);
    // The base is said in hundreds or thousands. For example, 2500 ft gives 25, said as "25
    // hundred"; 3000 gives 30, a multiple of ten, said as "3 thousand"; 12000 gives 120, above 99,
    // and is spelled as 12000.
    const Long hundreds = CLng(base / 100.0);
    if (hundreds > 99) {
      Spell(sound, std::to_string(int64_t{hundreds} * 100));
    } else if (hundreds % 10 != 0) {
      SpeakThisNumberAlways(sound, hundreds);
      Say(sound, "hundred.wav");
    } else {
      SpeakThisNumberAlways(sound, CLng(base / 1000.0));
      Say(sound, "thousand.wav");
    }
    Say(sound, "feet.wav");
  });
}

void Instructor::SpeakRunwayAndATIS(PollContext& p) {
  Trap("SpeakRunwayAndATIS", [&] {
    const approach::RunwayEntry& landing = p.LandingRunway();
    if (Trim(landing.Name).empty()) return;
    // Speaks only in the crossing poll: inside the range now but outside it in the previous poll.
    // Staying in range does not repeat the announcement.
    if (!(RangeOf(p, p.now) < kAtisRange && RangeOf(p, p.prev) >= kAtisRange)) return;
    RunwayLengthIs(p.sound, landing);
    const std::string frequency = Trim(landing.ATISFrequency);
    // A frequency that does not read as a positive number stops here, after the runway length.
    if (!(Val(frequency) > 0)) return;
    if (p.options.autoTuneAtis) {
      Say(p.sound, "TuningCOM2ToATIS.wav");
      SayFrequency(p.sound, frequency);
      QueueCom2AtisTuning(frequency, p.flight.tuning);
    } else {
      Say(p.sound, "ATISFrequencyIs.wav");
      SayFrequency(p.sound, frequency);
    }
  });
}

void Instructor::SayRunwayNameAlways(PollContext& p, const std::string& name) {
  Trap("SayRunwayNameAlways", [&] {
    Say(p.sound, "runway.wav");
    SayNumberAndSide(p.sound, UCase(Trim(name)));
  });
}

void SayRunwaySurface(SoundRequests& sound, const approach::RunwayEntry& landing) {
  const std::string surface = landing.SurfaceType;
  // A blank surface says nothing, not even SurfaceIs.wav.
  if (Trim(surface).empty()) return;
  Say(sound, "SurfaceIs.wav");
  // The surface is compared untrimmed and in its stored case. A name not in the list is followed
  // by no surface word.
  if (std::find(kSurfaces.begin(), kSurfaces.end(), surface) != kSurfaces.end()) Say(sound, "S" + surface + ".wav");
}

}  // namespace vantorra::instructor
