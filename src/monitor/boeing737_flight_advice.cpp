// The Boeing 737's advice in the air: flap retraction and the speed limit in the climb, the
// autopilot and its mode control panel, flaps at altitude; on the approach the minimums, the
// autopilot's disconnection, the flare, the landing weight and the spoilers.
#include "monitor/boeing737_checks.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"

namespace vantorra {
namespace {

// FlapsUp treats any flap reading at or below this value as retracted.
constexpr Long kFlapsUp = 255;
// This bit of NavRadioFlags is what IlsTuned tests.
constexpr Byte kNav1TunedToIls = 64;
// Converts the snapshot's decision height from metres to feet. For example, 60 gives 196.86, which
// CLng makes 197 and Ft turns into the limit.
constexpr double kFeetPerMetre = 3.281;

// An inclusive bound, so exactly 255 already counts as up.
bool FlapsUp(const PollContext& p) { return p.now.FlapsAngle <= kFlapsUp; }
bool Autopilot(const PollContext& p) { return IsTrue(p.now.AutopilotMaster); }
bool EngineRunning(const PollContext& p) { return EnginesFiring(p.now) >= 1; }
bool TakingOff(const PollContext& p) { return IsTrue(p.Mode().TakeOff); }
// Climbing needs both Rose(3) and take-off mode. Descending, below, mirrors it with Fell(3) and
// landing mode.
bool Climbing(const PollContext& p) { return p.Rose(3) && TakingOff(p); }
bool Descending(const PollContext& p) { return p.Fell(3) && p.Landing(); }
bool IlsTuned(const PollContext& p) { return (p.now.NavRadioFlags & kNav1TunedToIls) != 0; }

// Each poll's height against that poll's own decision height (whole feet, halves to even).
Currency DecisionHeightFt(const SimSnapshot& s) { return Ft(CLng(s.DecisionHeight * kFeetPerMetre)); }
// True only on the poll the radio altitude crosses from at or above the decision height plus
// `above` to below it, so each call-out fires once per crossing. With a 200 ft decision height and
// above = 100, a previous reading of 305 and a current one of 295 fires, and the next poll at 285
// does not.
bool PassedBelow(const PollContext& p, Long above) {
  return p.prev.RadioAltitude >= DecisionHeightFt(p.prev) + Ft(above) && p.Ra() < DecisionHeightFt(p.now) + Ft(above);
}

// This is the shared guard of both MCP speed rows: an engine firing, both 737 flags, the autopilot
// on, the mcpSpeed option set and a height over 1100 ft.
bool SpeedAdvice(const PollContext& p) {
  return EngineRunning(p) && Boeing737Flags(p) && Autopilot(p) && p.options.mcpSpeed && p.Ra() > Ft(1100);
}

// Run with Run::All, so the retraction rows and the flaps up row can all speak in one take-off
// poll. The 250 kt row watches only a radio altitude band of 3330–3470 ft while climbing.
const CheckRow kClimbAndCruiseRows[] = {
    {"flaps retracted too soon", [](const PollContext& p) { return TakingOff(p) && FlapsUp(p) && p.Ra() < Ft(950); },
     Perhaps("b737\\RetractedFlapsTooSoon.wav", 65, 30, 4)},
    {"start the flap retraction", [](const PollContext& p) { return Climbing(p) && p.Ra() > Ft(1050) && !FlapsUp(p); },
     Perhaps("b737\\StartFlapRetract.wav", 63, 30, 4)},
    {"250 kt below 10000 ft", [](const PollContext& p) { return Climbing(p) && p.Ra() > Ft(3330) && p.Ra() < Ft(3470); },
     Perhaps("b737\\IAS250Below10000MSL.wav", 66, 30, 16)},
    {"autopilot on",
     [](const PollContext& p) { return p.Ra() > Ft(1000) && EngineRunning(p) && Boeing737Flags(p) && !Autopilot(p); },
     Perhaps("b737\\APOn.wav", 64, 30, 8)},
    {"flaps at altitude", [](const PollContext& p) { return p.now.IndicatedAltitude > 20000 && !FlapsUp(p); },
     Perhaps("b737\\MaxAltFlaps.wav", 62, 30, 4)},
    {"MCP speed, N1 hold",
     [](const PollContext& p) {
       // This row fires only with RPM hold engaged (exactly 1) and the indicated speed above the
       // autopilot's set speed. The next row requires RPM hold not to be 1, so the two never hold
       // together. Their ids also differ (24 and 94), so they do not throttle each other.
       return SpeedAdvice(p) && p.now.IndicatedAirspeed > p.now.AutopilotAirspeed && p.now.AutopilotRpmHold == 1;
     },
     Perhaps("b737\\EngageMCPSpeed.wav", 24, 15, 8)},
    {"MCP speed, no speed mode",
     [](const PollContext& p) {
       return SpeedAdvice(p) && p.now.AutopilotRpmHold != 1 && p.now.AutopilotMachHold != 1 &&
              p.now.AutopilotAirspeedHold != 1;
     },
     Perhaps("b737\\EngageMCPSpeed.wav", 94, 15, 8)},
    {"MCP altitude",
     [](const PollContext& p) {
       // Stays quiet while approach hold is non-zero or altitude hold is engaged.
       return EngineRunning(p) && Boeing737Flags(p) && Autopilot(p) && p.options.mcpAltitude && p.Ra() > Ft(1150) &&
              p.now.AutopilotApproachHold == 0 && p.now.AutopilotAltitudeHold != 1;
     },
     Perhaps("b737\\EngageMCPAltitude.wav", 95, 15, 8)},
    {"MCP heading",
     [](const PollContext& p) {
       // Stays quiet when approach hold is on in landing mode, or when either NAV1 hold or heading
       // hold is engaged.
       return EngineRunning(p) && Boeing737Flags(p) && Autopilot(p) && p.options.mcpHeading && p.Ra() > Ft(1200) &&
              !(p.now.AutopilotApproachHold != 0 && p.Landing()) && p.now.AutopilotNav1Hold != 1 &&
              p.now.AutopilotHeadingHold != 1;
     },
     Perhaps("b737\\EngageMCPHeading.wav", 96, 15, 8)},
    {"flaps up", [](const PollContext& p) { return EngineRunning(p) && p.Ra() > Ft(2100) && TakingOff(p) && !FlapsUp(p); },
     Perhaps("b737\\FlapsUp.wav", 56, 8, 4)},
};

// The two minimums rows fire on crossings, only above 40 ft. In a descent the flare pitch band
// (340–400 ft) is met before the flare band (240–300 ft), and both need Fell(3) in landing mode.
const CheckRow kApproachRows[] = {
    {"approaching minimums",
     [](const PollContext& p) { return p.Landing() && Boeing737Flags(p) && p.Ra() > Ft(40) && PassedBelow(p, 100); },
     Perhaps("b737\\ApproachingMinimums.wav", 96, 30, 4)},
    {"minimums", [](const PollContext& p) { return p.Landing() && Boeing737Flags(p) && p.Ra() > Ft(40) && PassedBelow(p, 0); },
     Perhaps("b737\\Minimums.wav", 95, 30, 4)},
    {"autopilot off below 50 ft",
     [](const PollContext& p) {
       // With an ILS tuned the band is 27–55 ft and the row goes through the purge front end.
       // Without one, the next row warns anywhere from 40 to 360 ft.
       return p.Landing() && Boeing737Flags(p) && Autopilot(p) && IlsTuned(p) && p.Ra() > Ft(27) && p.Ra() < Ft(55);
     },
     Purge("b737\\APOffBelow50.wav", 55, 30)},
    {"autopilot off without an ILS",
     [](const PollContext& p) {
       return p.Landing() && Boeing737Flags(p) && Autopilot(p) && !IlsTuned(p) && p.Ra() > Ft(40) && p.Ra() < Ft(360);
     },
     Perhaps("b737\\APOffNoILS.wav", 55, 30, 4)},
    {"flare", [](const PollContext& p) { return Descending(p) && p.Ra() > Ft(240) && p.Ra() < Ft(300); },
     Perhaps("b737\\FlareAdvice.wav", 37, 60, 4)},
    {"flare pitch", [](const PollContext& p) { return Descending(p) && p.Ra() > Ft(340) && p.Ra() < Ft(400); },
     Perhaps("b737\\FlareAdvicePitch.wav", 33, 60, 4)},
    {"landing weight", [](const PollContext& p) { return p.Landing() && p.Ra() > Ft(300) && p.now.GrossWeight > 144000; },
     Perhaps("b737\\LandingWeightTooHeavy.wav", 26, 240, 4)},
    {"arm the spoilers",
     [](const PollContext& p) {
       // Fires in landing mode between 200 and 2000 ft for as long as the spoilers are not armed.
       return p.Landing() && p.Ra() > Ft(200) && p.Ra() < Ft(2000) && !IsTrue(p.now.SpoilersArmed);
     },
     Perhaps("b737\\ArmTheSpoilers.wav", 25, 60, 4)},
};

}  // namespace

// Returns at once unless the aircraft is a 737. The climb and cruise table runs first, so its
// requests come before the approach requests in each poll.
void Boeing737FlightAdvice(PollContext& p) {
  if (!p.aircraft.boeing737) return;
  RunRows(p, kClimbAndCruiseRows, Run::All);
  RunRows(p, kApproachRows, Run::All);
}

}  // namespace vantorra
