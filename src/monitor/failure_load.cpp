// Every ready poll after the flight-time block: the weight of the failures set (the failure
// load), which chooses the instructor's words when COM1 is tuned to the emergency frequency; the
// help on the way down through 900 ft; flaps in the cruise; and the instructor's navigation,
// engine-loss and teaching procedures.
// Split family: the failures themselves and their notices are the instructor's (instructor/failures.h).
#include <algorithm>
#include <array>
#include <cmath>

#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Long kCom1Emergency = 0x2150;  // 121.50
constexpr Integer kLoaded = 80;
constexpr Integer kMostWeight = 200;
constexpr Long kFlapsUp = 255;
constexpr Long kNavAidPolls = 240;  // two minutes

bool Set(Boolean flag) { return IsTrue(flag); }

// F over the visibility in whole miles (halves to even), itself rounded the same way, at most
// 200; 200 below half a mile.
Integer VisibilityWeight(const SimSnapshot& s, double factor) {
  const double miles = std::nearbyint(s.Visibility.ToDouble());
  if (miles == 0) return kMostWeight;
  return static_cast<Integer>(std::min<double>(std::nearbyint(factor / miles), kMostWeight));
}

Integer AttitudeInstrumentWeight(const SimSnapshot& s) {
  return s.Visibility <= CCur(4) ? VisibilityWeight(s, 240) : 60;
}

// The compass and the heading indicator weigh twice as much when both have failed.
Integer HeadingWeight(const SimSnapshot& s, bool otherFailed) {
  if (s.Visibility <= CCur(3)) return VisibilityWeight(s, otherFailed ? 120 : 60);
  return otherFailed ? 20 : 10;
}

// A failure's fixed weight, or its weight by the visibility.
struct FailureWeight {
  const char* name;
  bool (*failed)(const SimSnapshot&);
  Integer weight;
  Integer (*byVisibility)(const SimSnapshot&) = nullptr;
};

Integer CompassWeight(const SimSnapshot& s) { return HeadingWeight(s, Set(s.FailHeadingIndicator)); }
Integer HeadingIndicatorWeight(const SimSnapshot& s) { return HeadingWeight(s, Set(s.FailCompass)); }

const FailureWeight kFailureWeights[] = {
    {"ADF", [](const SimSnapshot& s) { return Set(s.FailAdf); }, 5},
    {"airspeed", [](const SimSnapshot& s) { return Set(s.FailAsi); }, 15},
    {"altimeter", [](const SimSnapshot& s) { return Set(s.FailAltimeter); }, 0, AttitudeInstrumentWeight},
    {"attitude", [](const SimSnapshot& s) { return Set(s.FailAttitude); }, 0, AttitudeInstrumentWeight},
    {"COM1", [](const SimSnapshot& s) { return Set(s.FailCom1); }, 15},
    {"compass", [](const SimSnapshot& s) { return Set(s.FailCompass); }, 0, CompassWeight},
    {"electrics, battery on", [](const SimSnapshot& s) { return Set(s.FailElectrics) && s.BatteryMaster != 0; }, 85},
    {"an engine", [](const SimSnapshot& s) { return s.EngineFailMask != 0; }, 185},
    {"fuel indicator", [](const SimSnapshot& s) { return Set(s.FailFuelIndicator); }, 5},
    {"heading indicator", [](const SimSnapshot& s) { return Set(s.FailHeadingIndicator); }, 0, HeadingIndicatorWeight},
    {"VSI", [](const SimSnapshot& s) { return Set(s.FailVsi); }, 5},
    {"transponder", [](const SimSnapshot& s) { return Set(s.FailTransponder); }, 5},
    {"NAV1", [](const SimSnapshot& s) { return Set(s.FailNav1); }, 5},
    {"pitot", [](const SimSnapshot& s) { return Set(s.FailPitot); }, 5},
    {"turn coordinator", [](const SimSnapshot& s) { return Set(s.FailTurnCoordinator); }, 5},
    {"vacuum", [](const SimSnapshot& s) { return Set(s.FailVacuum); }, 55},
};

// COM1 on 121.50 and able to transmit.
bool EmergencyTuned(const SimSnapshot& s) {
  return s.Com1 == kCom1Emergency && !Set(s.FailCom1) && !(s.BatteryMaster != 0 && Set(s.FailElectrics)) &&
         Set(s.Flag3102) && Set(s.AvionicsMaster);
}

// Loaded in the air: the full call, spoken once as COM1 is tuned. No load, or on the ground: the
// calm advice; between the two, the advice for a slight load.
void Com1EmergencyAdvice(PollContext& p) {
  if (!EmergencyTuned(p.now)) return;
  const Integer load = FailureLoad(p.now);
  const bool loaded = p.now.OnGround == 0 && load >= kLoaded;
  const bool none = p.now.OnGround != 0 || load <= 0;
  const bool justTuned = p.now.Com1 != p.prev.Com1 || p.now.FailCom1 != p.prev.FailCom1;
  if (justTuned) {
    p.sound.DisplayFSMessage("COM1 tuned to 121.50 EMERGENCY!", 5);
    if (loaded)
      p.sound.PlayAlways("COM1TunedForEMERGENCY.wav");
    else
      Send(p, Perhaps(none ? "COM1TunedForEMERGENCYWhenNone.wav" : "COM1TunedForEMERGENCYWhenSlight.wav", 14, 30, 8));
  } else if (!loaded) {
    Send(p, Perhaps(none ? "COM1TunedForEMERGENCYWhenNone.wav" : "COM1TunedForEMERGENCYWhenSlight.wav", 14, 30, 4));
  }
}

bool RunwayKnown(const PollContext& p) { return IsTrue(p.flight.sampling.LandingRunwayKnown); }
bool Glideslope(const PollContext& p) { return IsTrue(p.now.Nav1GlideslopeFlag); }

// Whether the landing runway was known on the previous poll, and whether NAV1 has a glideslope.
const CheckRow kHelpRows[] = {
    {"runway known, glideslope", [](const PollContext& p) { return RunwayKnown(p) && Glideslope(p); },
     Perhaps("HelpILSPrecedenceOverFlightplan.wav", 14, 60, 4)},
    {"runway known, no glideslope", [](const PollContext& p) { return RunwayKnown(p) && !Glideslope(p); },
     Perhaps("HelpFlightplanForLanding.wav", 14, 60, 4)},
    {"runway unknown, glideslope", [](const PollContext& p) { return !RunwayKnown(p) && Glideslope(p); },
     Perhaps("HelpILSPrecedenceOverFlightplan.wav", 14, 60, 4)},
    {"runway unknown, no glideslope", [](const PollContext& p) { return !RunwayKnown(p) && !Glideslope(p); },
     Perhaps("HelpWillUseRunwayOnFinal.wav", 14, 60, 4)},
};

bool DescendingThrough900(const PollContext& p) { return p.Landing() && p.PassedDownThrough(Ft(900)) && p.Fell(3); }

const CheckRow kCruiseRows[] = {
    {"flaps out in the cruise",
     [](const PollContext& p) { return IsTrue(p.Mode().Cruise) && p.now.FlapsAngle > kFlapsUp; },
     Perhaps("CruisingWithFlaps.wav", 81, 60, 8)},
};

}  // namespace

Integer FailureLoad(const SimSnapshot& s) {
  Integer load = 0;
  for (const FailureWeight& failure : kFailureWeights)
    if (failure.failed(s))
      load = CheckedAdd<Integer>(load, failure.byVisibility ? failure.byVisibility(s) : failure.weight);
  return load;
}

void FailureLoadAndHelp(PollContext& p) {
  Com1EmergencyAdvice(p);
  if (DescendingThrough900(p)) RunRows(p, kHelpRows, Run::First);
  RunRows(p, kCruiseRows, Run::All);
  if (p.pollCount % kNavAidPolls == 0 && p.options.adviceVorNdb) p.instructor.SuggestNavAid(p);
  p.instructor.AnnounceEngineLossAirborne(p);
  if (p.options.spokenTips) p.instructor.TeachingTips(p);
}

}  // namespace vantorra
