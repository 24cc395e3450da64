#include "instructor/spoken_information.h"

#include <algorithm>
#include <array>
#include <string>

#include "approach/flight_plan.h"
#include "core/checked.h"
#include "core/display_messages.h"
#include "core/format.h"
#include "core/geodesy.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "instructor/atis.h"
#include "instructor/spoken_numbers.h"
#include "instructor/speech.h"
#include "monitor/flap_speeds.h"
#include "monitor/seams.h"
#include "simlink/snapshot_state.h"

namespace vantorra::instructor {
namespace {

constexpr double kAtisRange = 0.2501;  // nm per knot of stall speed

const approach::RunwayEntry& Landing() { return approach::FlightPlan().LandingRunway; }

void SaySide(const std::string& side) {
  if (side == "L") Say("left.wav");
  if (side == "R") Say("right.wav");
  if (side == "C") Say("centre.wav");
}

// The runway number spelled and its side, from the last three characters of a name.
void SayNumberAndSide(const std::string& upperName) {
  const std::string tail = Trim(Right(upperName, 3));
  Spell(Left(tail, 2));
  SaySide(Right(tail, 1));
}

struct CoverageWord {
  Long from, to;
  const char* wav;
};
constexpr CoverageWord kCoverageWords[] = {
    {1, 2, "FewClouds.wav"}, {3, 4, "ScatteredClouds.wav"}, {5, 7, "BrokenCloud.wav"}, {8, 8, "Overcast.wav"}};

constexpr std::array<const char*, 17> kSurfaces = {"ASPHALT", "BITUMINUS", "CONCRETE",   "CORAL", "DIRT", "GRASS",
                                                   "GRAVEL",  "ICE",       "MACADAM",    "OILTREATED", "PLANKS",
                                                   "SAND",    "SHALE",     "SNOW",       "STEELMATS",  "TARMAC",
                                                   "WATER"};

double RangeOf(const SimSnapshot& s) {
  const approach::RunwayEntry& landing = Landing();
  return CalcDistance(s.Latitude, s.Longitude, landing.latitude, landing.longitude) / (IASStallCruise + 1.0);
}

void SayFrequency(const std::string& frequency) {
  Spell(Left(frequency, 3));
  Say("Decimal.wav");
  Spell(Right(frequency, 2));
}

}  // namespace

void SayVisibility() {
  Trap("SayVisibility", [] {
    const Currency visibility = CurrentSnapshot().Visibility;
    Say("VisibilityIs.wav");
    if (visibility <= CCur(1)) {
      Say("VeryBad.wav");
      return;
    }
    Spell(Format(Int(visibility.ToDouble()), "0", "."));
    Say("Miles.wav");
  });
}

void WeAreLandingAtRunway() {
  Trap("WeAreLandingAtRunway", [] {
    Say("WeAreLandingAtRunway.wav");
    SayNumberAndSide(UCase(Trim(Landing().Name)));
    Say("ElevationIs.wav");
    Spell(std::to_string(Landing().Altitude));
    Say("Feet.wav");
  });
}

void RunwayLengthIs() {
  Trap("RunwayLengthIs", [] {
    Say("RunwayLengthIs.wav");
    Spell(std::to_string(Landing().Length));
    Say("Feet.wav");
    SayRunwaySurface();
  });
}

void RunwayHeading() {
  Trap("RunwayHeading", [] {
    Say("RunwayHeading.wav");
    const Integer heading = Landing().RunwayHeading;
    Spell(heading == 0 ? std::string("360") : Format(heading, "000", "."));
    Say("Degrees.wav");
  });
}

double MoreFlapsAt() {
  return Trap("MoreFlapsAt", [] {
    const Long lever = CurrentSnapshot().FlapsAngle;
    for (size_t notch = 0; notch <= 8; ++notch) {
      if (!FlapsPastNotch(lever, notch)) return static_cast<double>(FlapSpeeds[notch]);
    }
    return static_cast<double>(FlapSpeeds[9]);
  });
}

void Nav1IsTunedTo() {
  Trap("Nav1IsTunedTo", [] {
    const SimSnapshot& s = CurrentSnapshot();
    const std::string ident = Trim(s.Vor1Ident);
    if (ident.size() <= 1) return;
    DisplayFSMessage("VOR1:" + s.Vor1Ident + "   " + s.Vor1Name, 7);
    Say("Nav1IsTunedTo.wav");
    Spell(ident);
    const std::string upper = UCase(Trim(s.Vor1Name));
    const std::string marked = "^" + upper;
    const auto has = [&](const std::string& text, const char* what) { return text.find(what) != std::string::npos; };
    if (has(s.Vor1Name, "/DME") || has(marked, "^DME")) Say("DME.wav");
    if (has(s.Vor1Name, "ILS/") || has(marked, "^ILS")) {
      Say("ILS.wav");
    } else if (has(s.Vor1Name, "LOC/") || has(marked, "^LOC")) {
      Say("localizer.wav");
    } else {
      return;
    }
    Say("runway.wav");
    SayNumberAndSide(upper);
  });
}

void SayCloudCoverage() {
  Trap("SayCloudCoverage", [] {
    const SimSnapshot& s = CurrentSnapshot();
    const Long lowerCover = s.CloudLayer3Cover, upperCover = s.CloudLayer2Cover;
    if (lowerCover == 0 && upperCover == 0) {
      Say("NoSignificantCloud.wav");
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
      if (cover >= word.from && cover <= word.to) Say(word.wav);
    const Long hundreds = CLng(base / 100.0);
    if (hundreds > 99) {
      Spell(std::to_string(int64_t{hundreds} * 100));
    } else if (hundreds % 10 != 0) {
      SpeakThisNumberAlways(hundreds);
      Say("hundred.wav");
    } else {
      SpeakThisNumberAlways(CLng(base / 1000.0));
      Say("thousand.wav");
    }
    Say("feet.wav");
  });
}

void SpeakRunwayAndATIS() {
  Trap("SpeakRunwayAndATIS", [] {
    if (Trim(Landing().Name).empty()) return;
    if (!(RangeOf(CurrentSnapshot()) < kAtisRange && RangeOf(PreviousSnapshot()) >= kAtisRange)) return;
    RunwayLengthIs();
    const std::string frequency = Trim(Landing().ATISFrequency);
    if (!(Val(frequency) > 0)) return;
    if (form::frmMain().AutoTuneATIS.Checked()) {
      Say("TuningCOM2ToATIS.wav");
      SayFrequency(frequency);
      QueueCom2AtisTuning(frequency);
    } else {
      Say("ATISFrequencyIs.wav");
      SayFrequency(frequency);
    }
  });
}

void SayRunwayNameAlways(std::string name) {
  Trap("SayRunwayNameAlways", [&] {
    Say("runway.wav");
    SayNumberAndSide(UCase(Trim(name)));
  });
}

void SayRunwaySurface() {
  const std::string surface = Landing().SurfaceType;
  if (Trim(surface).empty()) return;
  Say("SurfaceIs.wav");
  if (std::find(kSurfaces.begin(), kSurfaces.end(), surface) != kSurfaces.end()) Say("S" + surface + ".wav");
}

}  // namespace vantorra::instructor
