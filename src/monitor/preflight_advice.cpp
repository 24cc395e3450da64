// The pre-flight briefing of the first half-minute on the ground: the taxi instruments, the
// pre-flight checks, the flight plan's length and the fuel aboard. The flight time stays at one
// value for about two polls, so the timed items act once through the poll count's parity, the
// clock second's change or the throttle.
// Split family: the fuel call-outs in flight are the instructor's (instructor/fuel_engine_flap_monitors.h).
#include <cmath>
#include <string>

#include "approach/flight_plan.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

bool Taxiing(const PollContext& p) { return IsTrue(p.Mode().Taxiing); }
bool TaxiingOnGround(const PollContext& p) { return Taxiing(p) && p.now.OnGround == 1; }
bool AtSecond(const PollContext& p, Long seconds) { return p.FlightTime() == seconds; }
bool EvenPoll(const PollContext& p) { return p.pollCount % 2 == 0; }
bool Battery(const PollContext& p) { return p.now.BatteryMaster != 0; }
bool Cessna172(const PollContext& p) { return p.aircraft.cessna172; }
bool Cessna152Only(const PollContext& p) { return p.aircraft.cessna152 && !p.aircraft.cessna172; }
bool Boeing737(const PollContext& p) { return p.aircraft.boeing737; }

bool RollingOut(const PollContext& p) {
  return TaxiingOnGround(p) && p.now.GroundSpeed >= 3 && !IsTrue(p.flight.session.TaxiAdviceGiven) && p.FlightTime() >= 26;
}

// Once per monitoring run: the first row that holds marks the advice given, which the others test.
const CheckRow kTaxiInstrumentRows[] = {
    {"Cessna 172 taxi instruments", [](const PollContext& p) { return Cessna172(p) && RollingOut(p); },
     Perhaps("c172\\TaxiInstrumentsAdvice.wav", 63, 30, 4)},
    {"Cessna 152 taxi instruments", [](const PollContext& p) { return Cessna152Only(p) && RollingOut(p); },
     Perhaps("c152\\TaxiInstrumentsAdvice.wav", 63, 30, 4)},
    {"Boeing 737 taxi instruments",
     [](const PollContext& p) {
       return Boeing737(p) && !IsTrue(p.flight.session.HasBeenAirborne) && RollingOut(p) &&
              IsTrue(p.PreviousMode().Taxiing);
     },
     Perhaps("b737\\TaxiInstrumentsAdvice.wav", 63, 30, 4)},
};

const CheckRow kPreflightRows[] = {
    {"pre-flight checks", [](const PollContext& p) { return TaxiingOnGround(p) && !Boeing737(p) && AtSecond(p, 17); },
     Perhaps("PreFlightChecksSuggestion.wav", 81, 30, 8)},
    {"flight modes tip",
     [](const PollContext& p) { return TaxiingOnGround(p) && p.options.spokenTips && EvenPoll(p) && AtSecond(p, 17); },
     AlwaysSoundRoot("TeachAdvancingFlightModes.wav")},
};

// The fuel briefing of one aircraft: the total at second 24 and the low-tank warning at 27.
struct FuelBriefing {
  bool (*aircraft)(const PollContext&);
  const char* totalIs;
  const char* percent;
  double (*percentAboard)(const SimSnapshot&);
  bool (*low)(const SimSnapshot&);
  Request lowWarning;
};

double MainTanks(const SimSnapshot& s) { return (s.TankLeftMainPercent + s.TankRightMainPercent) * 0.5; }
double AllTanks(const SimSnapshot& s) { return s.FuelTotalPercent; }
bool MainTankLow(const SimSnapshot& s) { return !(s.TankLeftMainPercent > 50 && s.TankRightMainPercent > 50); }
bool TotalLow(const SimSnapshot& s) { return s.FuelTotalPercent <= 10; }

const FuelBriefing kFuelBriefings[] = {
    {Cessna172, "c172\\FuelOurTotalIsPercent.WAV", "c172\\Percent.WAV", MainTanks, MainTankLow,
     Perhaps("c172\\FuelOneOrBothTanksLow.wav", 66, 30, 4)},
    {Cessna152Only, "c152\\FuelOurTotalIsPercent.WAV", "c152\\Percent.WAV", MainTanks, MainTankLow,
     Perhaps("c152\\FuelOneOrBothTanksLow.wav", 66, 30, 4)},
    {Boeing737, "b737\\FuelOurTotalIsPercent.WAV", "b737\\Percent.WAV", AllTanks, TotalLow,
     Perhaps("b737\\FuelOneOrBothTanksLow.wav", 66, 30, 4)},
};

}  // namespace

void TaxiInstrumentAdvice(PollContext& p) {
  if (RunRows(p, kTaxiInstrumentRows, Run::First)) p.flight.session.TaxiAdviceGiven = True;
}

void PreflightSuggestion(PollContext& p) { RunRows(p, kPreflightRows, Run::All); }

void PlanLengthAnnouncement(PollContext& p) {
  if (!TaxiingOnGround(p) || !EvenPoll(p) || !AtSecond(p, 12)) return;
  const double miles = std::floor(p.flightPlan.PlanDistance);
  if (!(miles > 0)) return;
  p.sound.PlayAlways("FlightPlanLengthIs.WAV");
  p.sound.PlayStringPhoneticallyAlways(std::to_string(static_cast<long long>(miles)));
  p.sound.PlayAlways("Miles.wav");
}

// A clock that jumps from 59 to 0 during second 24 skips the total.
void FuelAnnouncements(PollContext& p) {
  if (!TaxiingOnGround(p) || !Battery(p)) return;
  for (const FuelBriefing& fuel : kFuelBriefings) {
    if (!fuel.aircraft(p)) continue;
    if (AtSecond(p, 24) && p.prev.ClockSecond < p.now.ClockSecond) {
      p.sound.PlayAlways(fuel.totalIs);
      p.sound.SpeakThisNumberAlways(std::floor(fuel.percentAboard(p.now)));
      p.sound.PlayAlways(fuel.percent);
    }
    if (AtSecond(p, 27) && fuel.low(p.now)) Send(p, fuel.lowWarning);
  }
}

}  // namespace vantorra
