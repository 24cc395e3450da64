// The lights monitor: a reminder to switch each of the five lights on or off once it has been in
// the wrong state for seven seconds of flight time. One table row per light: its switch bit,
// its option box, its two due times and the reminder each state of the switch asks for.
#include <array>

#include "core/text.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"

namespace vantorra {
namespace {

using flight::kNotArmed;
using flight::Reminders;

constexpr Byte kNavBit = 1;
constexpr Byte kBeaconBit = 2;
constexpr Byte kLandingBit = 4;
constexpr Byte kTaxiBit = 8;
constexpr Byte kStrobesBit = 16;
constexpr Long kReminderDelay = 7;  // seconds of flight time

// The light messages share one id: one of them in any 31 polls.
Request LightRequest(const char* wav) { return Perhaps(wav, 14, 30, 4); }

// A reminder in the wrong state: due, it speaks and is spent; unarmed, it is armed for seven
// seconds on; armed, it waits.
void Pursue(PollContext& p, Currency& due, const char* wav) {
  const Long now = p.FlightTime();
  if (due <= CCur(now)) {
    Send(p, LightRequest(wav));
    due = kNotArmed;
  } else if (due == kNotArmed) {
    due = CCur(now + kReminderDelay);
  }
}

bool NoEngineOnGround(const PollContext& p) { return EnginesFiring(p.now) < 1 && p.now.OnGround != 0; }
bool Airborne(const FlightMode& m) { return IsTrue(m.TakeOff) || IsTrue(m.Landing) || IsTrue(m.Cruise); }

bool ShutDown(const PollContext& p, const SimSnapshot& s) {
  if (p.aircraft.boeing737) return s.FuelValve1State == 0 && s.FuelValve2State == 0;
  return s.Mixture1 == 0;
}

// Each returns the reminder's message, or nullptr when no reminder is pursued.
const char* NavOn(const PollContext& p) {
  if (p.now.OnGround != 1 || p.now.Mixture1 != 0) return nullptr;
  return p.prev.Mixture1 != 0 ? "LightsNavOff.wav" : "LightsNAVOffUnlessStarting.wav";
}
const char* NavOff(const PollContext& p) { return NoEngineOnGround(p) ? nullptr : "LightsNavOn.wav"; }

const char* BeaconOn(const PollContext& p) {
  if (p.now.OnGround != 1 || !ShutDown(p, p.now)) return nullptr;
  if (!ShutDown(p, p.prev)) return "LightsBeaconOff.wav";
  if (p.aircraft.boeing737 && (p.now.Magnetos1 == 1 || p.now.Magnetos2 == 1)) return nullptr;  // starting
  return "LightsBeaconOffUnlessStarting.wav";
}
const char* BeaconOff(const PollContext& p) { return NoEngineOnGround(p) ? nullptr : "LightsBeaconOn.wav"; }

const char* StrobesOn(const PollContext& p) {
  return NoEngineOnGround(p) || !Airborne(p.Mode()) ? "LightsStrobesOff.wav" : nullptr;
}
const char* StrobesOff(const PollContext& p) {
  return !NoEngineOnGround(p) && Airborne(p.Mode()) ? "LightsStrobesOn.wav" : nullptr;
}

bool TaxiLightWanted(const PollContext& p) {
  return EnginesFiring(p.now) >= 1 && IsTrue(p.Mode().Taxiing) && (p.Heavy() || p.now.TimeOfDay != 1);
}
const char* TaxiOn(const PollContext& p) {
  if (TaxiLightWanted(p)) return nullptr;
  const Currency ra = p.now.RadioAltitude;
  const Long gs = p.now.GroundSpeed;
  if ((ra < Ft(20) && gs < 15) || (ra >= Ft(900) && gs >= 11)) return "LightsTaxiOff.wav";
  return nullptr;
}
const char* TaxiOff(const PollContext& p) { return TaxiLightWanted(p) ? "LightsTaxiOn.wav" : nullptr; }

// The simulator's own 737-800 under FSX has a landing light switch of its own.
bool OwnBoeing737UnderFsx(const PollContext& p) {
  return Right(UCase(Trim(p.now.AirFilePath)), 17) == "BOEING737-800.AIR" && p.instructor.RunningFSX();
}
bool LandingLightSkipped(const PollContext& p) {
  return OwnBoeing737UnderFsx(p) || (p.now.IndicatedAltitude >= 9900 && p.now.IndicatedAltitude <= 10100);
}
bool LandingLightWanted(const PollContext& p) {
  if (NoEngineOnGround(p)) return false;
  const bool low = p.now.IndicatedAltitude < 10000;
  return (low && IsTrue(p.Mode().TakeOff)) || (low && p.Heavy() && !IsTrue(p.Mode().Taxiing)) ||
         (p.Landing() && !p.Heavy());
}
const char* LandingOn(const PollContext& p) {
  return !LandingLightSkipped(p) && !LandingLightWanted(p) ? "LightsLandingOff.wav" : nullptr;
}
const char* LandingOff(const PollContext& p) {
  return !LandingLightSkipped(p) && LandingLightWanted(p) ? "LightsLandingOn.wav" : nullptr;
}

struct LightRow {
  const char* name;
  Byte bit;
  int option;  // index into MonitorLights
  Currency Reminders::*onDue;
  Currency Reminders::*offDue;
  const char* (*whenOn)(const PollContext&);   // the off-reminder of a light that is on
  const char* (*whenOff)(const PollContext&);  // the on-reminder of a light that is off
};

const std::array<LightRow, 5> kLights = {{
    {"navigation", kNavBit, 2, &Reminders::LightsNavOnDue, &Reminders::LightsNavOffDue, NavOn, NavOff},
    {"beacon", kBeaconBit, 0, &Reminders::LightsBeaconOnDue, &Reminders::LightsBeaconOffDue, BeaconOn, BeaconOff},
    {"strobes", kStrobesBit, 1, &Reminders::LightsStrobesOnDue, &Reminders::LightsStrobesOffDue, StrobesOn,
     StrobesOff},
    {"taxi", kTaxiBit, 3, &Reminders::LightsTaxiOnDue, &Reminders::LightsTaxiOffDue, TaxiOn, TaxiOff},
    {"landing", kLandingBit, 4, &Reminders::LightsLandingOnDue, &Reminders::LightsLandingOffDue, LandingOn,
     LandingOff},
}};

bool IsOn(const PollContext& p, const LightRow& light) { return (p.now.Lights & light.bit) != 0; }

// Below 1000 ft (500 ft for a light aircraft) the lights are left alone in the air, on the
// landing roll and on the take-off roll.
bool NearGroundQuiet(const PollContext& p) {
  const Currency ra = p.now.RadioAltitude;
  if (!(ra <= Ft(1000) && (ra <= Ft(500) || p.Heavy()))) return false;
  const bool rolling = IsTrue(p.Mode().TakeOff) && p.now.GroundSpeed > 5;
  return !(p.now.OnGround == 1 && !p.Landing() && !rolling);
}

void PursueLights(PollContext& p) {
  for (const LightRow& light : kLights) {
    if (!p.options.monitorLights[light.option]) continue;
    if (IsOn(p, light)) {
      if (const char* wav = light.whenOn(p)) Pursue(p, p.flight.reminders.*light.offDue, wav);
    } else {
      if (const char* wav = light.whenOff(p)) Pursue(p, p.flight.reminders.*light.onDue, wav);
    }
  }
}

// A light in its wanted state forgets the reminder to put it there.
void Disarm(PollContext& p) {
  for (const LightRow& light : kLights) p.flight.reminders.*(IsOn(p, light) ? light.onDue : light.offDue) = kNotArmed;
}

}  // namespace

void LightsMonitor(PollContext& p) {
  if (p.options.monitorUseOfLights && IsTrue(p.now.Flag07A0) && !NearGroundQuiet(p)) PursueLights(p);
  Disarm(p);
}

}  // namespace vantorra
