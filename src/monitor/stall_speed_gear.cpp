// The airspeed against the aircraft's limits and the gear against the airspeed and height: the
// stall warning and the danger of a stall, too fast to land, low in Cruise mode, lowering and
// raising the gear, the maximum speed and the Cessnas' normal operating speed.
//
// A profile speed of 0 is not known and sets no limit: no row compares with it.
#include <cstdlib>

#include "monitor/check_rows.h"
#include "monitor/flap_speeds.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Long kFlapsUp = 255;  // FlapsAngle at or below: flaps up

bool Known(Long speed) { return speed > 0; }

// ---- Stall.

const CheckRow kDangerOfStallRows[] = {
    {"below the clean stall speed",
     [](const PollContext& p) {
       return p.Ra() > Ft(100) && Known(p.figures.IASStallCruise) && p.Ias() < p.figures.IASStallCruise && p.now.FlapsAngle <= kFlapsUp;
     },
     PerhapsEither("SpeedUp.wav", "DontStall.wav", 46, 30, 4), &FlightRecord::DangerOfStall},
    {"below the landing stall speed",
     [](const PollContext& p) { return p.Ra() > Ft(100) && Known(p.figures.IASStallLanding) && p.Ias() < p.figures.IASStallLanding; },
     PerhapsEither("SpeedUp.wav", "DontStall.wav", 46, 30, 4), &FlightRecord::DangerOfStall},
    {"low and below the landing stall speed",
     [](const PollContext& p) { return p.Ra() > Ft(50) && Known(p.figures.IASStallLanding) && p.Ias() < p.figures.IASStallLanding; },
     Perhaps("DontStall.wav", 46, 30, 4), &FlightRecord::DangerOfStall},
};

// The type's reminder of the speed the first two tiers name.
const CheckRow kCleanStallReminders[] = {
    {"Cessna 172 Vs", [](const PollContext& p) { return p.aircraft.cessna172; }, Perhaps("c172\\vs.wav", 63, 30, 4)},
    {"Cessna 152 Vs", [](const PollContext& p) { return p.aircraft.cessna152; }, Perhaps("c152\\vs.wav", 63, 30, 4)},
};
const CheckRow kLandingStallReminders[] = {
    {"Cessna 172 Vso", [](const PollContext& p) { return p.aircraft.cessna172; }, Perhaps("c172\\vso.wav", 63, 30, 4)},
    {"Cessna 152 Vso", [](const PollContext& p) { return p.aircraft.cessna152; }, Perhaps("c152\\vso.wav", 63, 30, 4)},
};

// A jump of the airspeed in one poll, a failed indicator or a standing aircraft says nothing of a
// stall; nor does the airspeed of the first poll after a replay, whose change is not one poll's.
bool AirspeedTrusted(const PollContext& p) {
  return p.OnePollApart() && std::abs(p.prev.IndicatedAirspeed - p.Ias()) <= 35 && !IsTrue(p.now.FailAsi) &&
         p.prev.IndicatedAirspeed > 5 && p.Ias() > 5;
}

// ---- Too fast to land and low in Cruise mode.

double TooFastLimit(const PollContext& p) { return 1.6 * p.figures.TooFastToLandSpeed; }

const CheckRow kTooFastRows[] = {
    {"too fast to land",
     [](const PollContext& p) { return p.Landing() && Known(p.figures.TooFastToLandSpeed) && p.Ias() > TooFastLimit(p); },
     Perhaps("TooFastToLandSoAbort.wav", 58, 30, 4), &FlightRecord::TooFastToLand},
    {"fast and low, not landing",
     [](const PollContext& p) {
       return !p.Landing() && Known(p.figures.TooFastToLandSpeed) && p.Ias() > TooFastLimit(p) && IsTrue(p.Mode().Cruise);
     },
     Perhaps("TooFastLowNotLanding.wav", 58, 30, 4), &FlightRecord::CruisingFastAndLow, "Are you LANDING?", 5},
};

const CheckRow kLowInCruiseRows[] = {
    {"low in Cruise mode", [](const PollContext& p) { return p.Ra() > Ft(40) && p.Ra() < Ft(800); },
     Perhaps("TooFastLowNotLanding.wav", 58, 60, 4), &FlightRecord::CruisingFastAndLow, "Are you LANDING?", 5},
    {"low in Cruise mode, amber", [](const PollContext& p) { return p.Ra() > Ft(40) && p.Ra() < Ft(900); },
     Perhaps("AMBERTooFastLowNotLanding.wav", 58, 60, 4)},
};

// ---- Gear and speed limits.

// Below an unknown extension speed the gear may always come down.
bool BelowGearSpeed(const PollContext& p) { return !Known(p.figures.MaxGearExtension) || p.Ias() < p.figures.MaxGearExtension; }

const CheckRow kLowerGearRows[] = {
    {"lower the gear", [](const PollContext& p) { return BelowGearSpeed(p); }, Perhaps("LowerGear.wav", 73, 30, 4)},
    {"slow down to lower the gear", [](const PollContext& p) { return !BelowGearSpeed(p); },
     Perhaps("SlowDownSoYouCanLowerGear.wav", 108, 30, 4)},
};

const CheckRow kRaiseGearRows[] = {
    {"gear out above its speed",
     [](const PollContext& p) { return Known(p.figures.MaxGearExtension) && p.Ias() > p.figures.MaxGearExtension; },
     Perhaps("RaiseGear.wav", 89, 30, 4), &FlightRecord::GearSpeedExceeded},
    {"gear out in the climb",
     [](const PollContext& p) {
       return (!Known(p.figures.MaxGearExtension) || p.Ias() <= p.figures.MaxGearExtension) && p.Ra() > Ft(200) && !p.Landing();
     },
     Perhaps("RaiseGear.wav", 89, 30, 4)},
};

// A maximum speed of 0 from the simulator is not known.
Long MaxSpeed(const PollContext& p) { return p.now.MaxSpeed; }
bool Overspeed(const PollContext& p) { return Known(MaxSpeed(p)) && p.Ias() > MaxSpeed(p) - 2; }

const CheckRow kMaxSpeedRows[] = {
    {"near the maximum speed",
     [](const PollContext& p) { return Known(MaxSpeed(p)) && p.Ias() > MaxSpeed(p) - 12 && p.Ias() <= MaxSpeed(p) - 2; },
     Perhaps("AmberSlowDown.wav", 62, 30, 4)},
    {"maximum speed", Overspeed, Perhaps("SlowDown.wav", 61, 30, 4)},
    {"maximum speed, Cessna 172 Vne", [](const PollContext& p) { return Overspeed(p) && p.aircraft.cessna172; },
     Perhaps("c172\\vne.wav", 63, 30, 12)},
    {"maximum speed, Cessna 152 Vne", [](const PollContext& p) { return Overspeed(p) && p.aircraft.cessna152; },
     Perhaps("c152\\vne.wav", 63, 30, 12)},
    {"maximum speed, Boeing 737 Vne", [](const PollContext& p) { return Overspeed(p) && p.aircraft.boeing737; },
     Perhaps("b737\\vne.wav", 63, 30, 12)},
};

bool CrossedUp(const PollContext& p, Long knots) { return p.prev.IndicatedAirspeed <= knots && p.Ias() > knots; }

const CheckRow kNormalOperatingSpeedRows[] = {
    {"Cessna 172 Vno", [](const PollContext& p) { return p.aircraft.cessna172 && CrossedUp(p, 129); },
     Perhaps("c172\\vno.wav", 63, 30, 4)},
    {"Cessna 152 Vno", [](const PollContext& p) { return p.aircraft.cessna152 && CrossedUp(p, 111); },
     Perhaps("c152\\vno.wav", 63, 30, 4)},
};

}  // namespace

void StallWarning(PollContext& p) {
  if (IsTrue(p.now.StallWarning)) {
    if (p.Ra() <= Ft(20)) return;
    p.sound.PlayAndPurge("StallProcedure.wav", 45, 30);
    flight::Raise(p.Record().Stalled);
    return;
  }
  if (!AirspeedTrusted(p)) return;
  const CheckRow* taken = RunRows(p, kDangerOfStallRows, Run::First);
  if (taken == &kDangerOfStallRows[0]) RunRows(p, kCleanStallReminders, Run::First);
  if (taken == &kDangerOfStallRows[1]) RunRows(p, kLandingStallReminders, Run::First);
}

void SpeedMonitors(PollContext& p) {
  if (p.Ra() > Ft(100)) FlapSpeedLimits(p);
  if (p.Ra() > Ft(80) && p.Ra() < Ft(140)) RunRows(p, kTooFastRows, Run::All);
  if (IsTrue(p.Mode().Cruise)) RunRows(p, kLowInCruiseRows, Run::First);
}

void GearAndSpeedLimits(PollContext& p) {
  if (!p.options.floatPlane && p.Ra() > Ft(20) && p.Ra() < Ft(500) && p.Descending() && !IsTrue(p.now.GearDown))
    RunRows(p, kLowerGearRows, Run::First);
  if (IsTrue(p.now.LeftGearExtended) && IsTrue(p.now.GearDown) && p.options.retractableGear)
    RunRows(p, kRaiseGearRows, Run::First);
  RunRows(p, kMaxSpeedRows, Run::All);
  RunRows(p, kNormalOperatingSpeedRows, Run::First);
}

}  // namespace vantorra
