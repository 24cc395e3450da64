/*
 * Gives voice call-outs from the poll's current and previous snapshots: fuel falling past a
 * threshold, the mixture as magnetos reach start, the engines' N1 spread, engines lost in flight
 * and words after a flap-speed finding. Engine data is read through kEngines, whose member
 * pointers map index k to engine k + 1's snapshot fields, and Engines bounds each loop to the
 * engines that exist. Most checks are CheckRow tables, each a test paired with a sound request,
 * handed to RunRows. The Instructor procedures at the end pick the tables and files that suit
 * p.aircraft.
 */
#include "instructor/fuel_engine_flap_monitors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "core/checked.h"
#include "core/numbers.h"
#include "core/trap.h"
#include "form/main_form.h"
#include "instructor/instructor.h"
#include "monitor/check_rows.h"
#include "simlink/aircraft_state.h"

namespace vantorra::instructor {
namespace {

// ---- Fuel call-outs: a whole percentage falling below one of the thresholds in this poll.
constexpr double kFuelThresholds[] = {51, 26, 11, 6, 4};

// True when a threshold lies in (now, previous]: 51 to 50 crosses 51, while 50 to 49 crosses none.
// A drop from 30 to 5 passes three thresholds but gives one call, and a rise never calls.
bool FellBelowAThreshold(double now, double previous) {
  return std::any_of(std::begin(kFuelThresholds), std::end(kFuelThresholds),
                     [&](double t) { return now < t && previous >= t; });
}

struct FuelFiles {
  const char* total;
  const char* percent;
};

// With the battery master off nothing is said, and the crossing is not said on a later poll, whose
// previous value is already below it.
void AnnounceFuel(PollContext& p, double now, double previous, const FuelFiles& files) {
  if (p.now.BatteryMaster == 0 || !FellBelowAThreshold(now, previous)) return;
  p.sound.PlayAlways(files.total);
  p.sound.SpeakThisNumberAlways(now);
  p.sound.PlayAlways(files.percent);
}

// Whole part of the two main tanks' mean: 52 and 49 give 50.5, which is said as 50.
double MainTanks(const SimSnapshot& s) { return Int((s.TankLeftMainPercent + s.TankRightMainPercent) / 2); }

// ---- Engines, by number.
struct EngineFields {
  Long SimSnapshot::*magnetos;
  Long SimSnapshot::*mixture;
  Boolean SimSnapshot::*running;
  double SimSnapshot::*n1;
};
constexpr std::array<EngineFields, 4> kEngines{{
    {&SimSnapshot::Magnetos1, &SimSnapshot::Mixture1, &SimSnapshot::EngineRunning1, &SimSnapshot::EngineN1_1},
    {&SimSnapshot::Magnetos2, &SimSnapshot::Mixture2, &SimSnapshot::EngineRunning2, &SimSnapshot::EngineN1_2},
    {&SimSnapshot::Magnetos3, &SimSnapshot::Mixture3, &SimSnapshot::EngineRunning3, &SimSnapshot::EngineN1_3},
    {&SimSnapshot::Magnetos4, &SimSnapshot::Mixture4, &SimSnapshot::EngineRunning4, &SimSnapshot::EngineN1_4},
}};
constexpr Long kStart = 4;
constexpr Long kFullRich = 16200;
constexpr double kN1Spread = 3;

// The engines 1 to EngineCount that exist (a count outside 1..4 has none beyond the fourth).
size_t Engines(const SimSnapshot& s) { return static_cast<size_t>(std::clamp<Integer>(s.EngineCount, 0, 4)); }
bool Running(const SimSnapshot& s, size_t k) { return IsTrue(s.*kEngines[k].running); }
bool Lost(const PollContext& p, size_t k) { return !Running(p.now, k) && Running(p.prev, k); }

// Works only for 2 to 4 engines, and is false while any engine is stopped, so a lost engine is not
// also called an imbalance. True when any N1 is more than 3 from the mean: 90, 90 and 84 give 88,
// and 84 is 4 off.
bool N1Unbalanced(const PollContext& p) {
  const Integer n = p.now.EngineCount;
  if (n < 2 || n > 4) return false;
  double sum = 0;
  for (size_t k = 0; k < Engines(p.now); ++k) {
    if (!Running(p.now, k)) return false;
    sum += p.now.*kEngines[k].n1;
  }
  const double mean = sum / n;
  for (size_t k = 0; k < Engines(p.now); ++k)
    if (std::abs(p.now.*kEngines[k].n1 - mean) > kN1Spread) return true;
  return false;
}

const CheckRow kBalanceRows[] = {
    {"engines' N1 apart", N1Unbalanced, Perhaps("WeHaveAProblem.wav", 90, 80, 4)},
};

// Engines 1 and 2 always, 3 and 4 as the engine count has them.
bool AnyWasRunning(const PollContext& p) {
  const Integer n = p.now.EngineCount;
  return Running(p.prev, 0) || Running(p.prev, 1) || (n > 2 && Running(p.prev, 2)) || (n > 3 && Running(p.prev, 3));
}
bool AnEngineLost(const PollContext& p) {
  for (size_t k = 0; k < Engines(p.now); ++k)
    if (Lost(p, k)) return true;
  return false;
}

bool SingleLost(const PollContext& p) { return Lost(p, 0); }
const CheckRow kSingleEngineLossRows[] = {
    {"the engine lost", SingleLost, Perhaps("WeHaveLostTheEngine.wav", 81, 60, 8)},
};
const CheckRow kC172EngineLossRows[] = {
    {"best glide", SingleLost, Perhaps("c172\\BestGlideSpeed.wav", 35, 60, 16)},
};
const CheckRow kC152EngineLossRows[] = {
    {"best glide", SingleLost, Perhaps("c152\\BestGlideSpeed.wav", 35, 60, 16)},
    {"carburettor heat",
     [](const PollContext& p) {
       // The carburettor heat advice is left out when engine 1 is on fire or its anti-ice is
       // already on.
       return SingleLost(p) && !IsTrue(p.now.EngineFire1) && !IsTrue(p.now.EngineAntiIce1);
     },
     Perhaps("c152\\CarbHeatOn.wav", 40, 60, 16)},
};
// The all-engines row comes ahead of the single-loss row; AnyWasRunning keeps polls on which every
// engine was already stopped from calling it.
const CheckRow kEnginesLossRows[] = {
    {"all engines lost", [](const PollContext& p) { return EnginesFiring(p.now) == 0 && AnyWasRunning(p); },
     Perhaps("WeHaveLostAllEngines.wav", 81, 60, 8)},
    {"an engine lost", AnEngineLost, Perhaps("WeHaveLostAnEngine.wav", 81, 60, 8)},
};

// ---- Flap speeds: the words after the monitor's finding at a notch.

// The aircraft's own words after the finding at notches 0 to 2.
struct NotchFiles {
  Request c172, c152, b737;
};
const NotchFiles kNotchFiles[] = {
    {Perhaps("c172\\FlapsSpeed1.wav", 63, 30, 12), Perhaps("c152\\FlapsSpeed1.wav", 63, 30, 12),
     Perhaps("b737\\FlapsSpeed1.wav", 63, 30, 12)},
    {Perhaps("c172\\FlapsSpeed2.wav", 54, 30, 12), Perhaps("c152\\FlapsSpeed2.wav", 54, 30, 12),
     Perhaps("b737\\FlapsSpeed2.wav", 54, 30, 12)},
    {Perhaps("c172\\FlapsSpeed2.wav", 54, 30, 12), Perhaps("c152\\FlapsSpeed2.wav", 54, 30, 12), kNoRequest},
};

// Notches past 2 get no words. The Cessna 172's files win over the 152's, and the 737 is checked
// on its own.
void AircraftFlapWords(PollContext& p, size_t notch) {
  if (notch >= std::size(kNotchFiles)) return;
  const NotchFiles& files = kNotchFiles[notch];
  if (p.aircraft.cessna172) {
    Send(p, files.c172);
  } else if (p.aircraft.cessna152) {
    Send(p, files.c152);
  }
  if (p.aircraft.boeing737) Send(p, files.b737);
}

// "You can have n degrees of flaps below v knots", every third second. The degrees come from
// the notch's box, which the user can edit: a box that holds no number leaves the advice out.
void FlapSpeedAdvice(PollContext& p, size_t notch) {
  if (!p.aircraft.boeing737 || p.pollCount % 6 != 0) return;
  const std::string degrees = form::frmMain().txtFlapPos(static_cast<int>(notch)).Text();
  if (!IsNumeric(degrees)) return;
  p.sound.PlayAlways("b737\\YouCanHave.WAV");
  p.sound.SpeakThisNumberAlways(Int(CDbl(degrees)));  // whole numbers are said alike by both speakers
  p.sound.PlayAlways("b737\\DegreesOfFlapsBelow.WAV");
  // Notches past 8 take the figure at index 8.
  p.sound.SpeakThisNumberAlways(p.figures.FlapSpeeds[std::min<size_t>(notch, 8)]);
  p.sound.PlayAlways("Knots.WAV");
}

}  // namespace

void AnnounceFuelC172(PollContext& p) {
  AnnounceFuel(p, MainTanks(p.now), MainTanks(p.prev), {"c172\\FuelOurTotalIsPercent.WAV", "c172\\Percent.WAV"});
}

void Instructor::AnnounceFuel737(PollContext& p) {
  AnnounceFuel(p, Int(p.now.FuelTotalPercent), Int(p.prev.FuelTotalPercent),
               {"b737\\FuelOurTotalIsPercent.WAV", "b737\\Percent.WAV"});
}

// For each existing engine, the poll on which its magnetos first reach kStart with the mixture
// below kFullRich plays the advice, so two engines started together play it twice.
void Instructor::CheckMixtureForStart(PollContext& p) {
  if (!p.options.monitorEngines || p.now.EngineType != "Piston" || p.Heavy()) return;
  for (size_t k = 0; k < Engines(p.now); ++k) {
    const EngineFields& e = kEngines[k];
    if (p.now.*e.magnetos == kStart && p.prev.*e.magnetos != kStart && p.now.*e.mixture < kFullRich)
      p.sound.PlayAlways("MixtureFullToStart.wav");
  }
}

void Instructor::CheckEngineBalance(PollContext& p) {
  if (!IsTrue(p.Mode().Taxiing)) RunRows(p, kBalanceRows, Run::All);
}

void Instructor::AnnounceEngineLossAirborne(PollContext& p) {
  Trap("AnnounceEngineLossAirborne", [&] {
    // Only in the air: an OnGround of 1 or more stops it.
    if (p.now.OnGround >= 1) return;
    // One engine takes the single-engine row, then the 172's or 152's rows. More engines take the
    // multi-engine table with Run::First, and a count of 0 or below says nothing.
    if (p.now.EngineCount == 1) {
      RunRows(p, kSingleEngineLossRows, Run::All);
      if (p.aircraft.cessna172) {
        RunRows(p, kC172EngineLossRows, Run::All);
      } else if (p.aircraft.cessna152) {
        RunRows(p, kC152EngineLossRows, Run::All);
      }
    } else if (p.now.EngineCount > 1) {
      RunRows(p, kEnginesLossRows, Run::First);
    }
  });
}

// The aircraft's words for the notch come before the 737's spoken advice.
void Instructor::AdviseFlapSpeed(PollContext& p, size_t notch) {
  AircraftFlapWords(p, notch);
  FlapSpeedAdvice(p, notch);
}

}  // namespace vantorra::instructor
