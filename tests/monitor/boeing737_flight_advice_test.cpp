// The Boeing 737's advice in the air at the edges of its rows: the climb items, the mode control
// panel, the minimums against each poll's own decision height, the autopilot's disconnection,
// the landing weight; and nothing for another aircraft.
#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::Boeing737Perhaps;
using testsupport::CheckTable;
using Boeing737Advice = CheckTable;


// A Boeing 737 with both identification flags, engine running, autopilot on in every mode hold
// that keeps the mode control panel quiet, spoilers armed, flaps up.
void Boeing(CheckTable& t) {
  // Tests Boeing737FlightAdvice through CheckTable::Run. Boeing builds a quiet Boeing 737
  // baseline, Climbing and Minimums add the Take Off or Landing mode and a height change between
  // the previous and current polls, and each case then breaks one thing and names the voice
  // requests it expects. Expected lines come from Boeing737Perhaps, which adds the b737 folder and
  // carries each row's own interval and priority. Clearing the type flag after the baseline checks
  // that the step stays silent for another aircraft.
  t.aircraft.boeing737 = t.aircraft.boeing737FlagA = t.aircraft.boeing737FlagB = true;
  // Both writes the same values to prev and now, so these hold as a steady state and no row sees
  // them change between polls.
  t.Both([](SimSnapshot& s) {
    s.EngineCount = 2;
    s.EngineRunning1 = True;
    s.AutopilotMaster = True;
    s.AutopilotAltitudeHold = 1;
    s.AutopilotHeadingHold = 1;
    s.AutopilotAirspeedHold = 1;
    s.SpoilersArmed = True;
    // IndicatedAltitude is separate from the Altitude and RadioAltitude that At moves, so it stays
    // at 4000 in every case here.
    s.IndicatedAltitude = 4000;
  });
}

// Puts the step in Take Off mode and moves the radio altitude from `from` to `to` ft, Altitude
// following as 1000 plus the height.
void Climbing(CheckTable& t, long long from, long long to) {
  t.TakeOff();
  CheckTable::At(t.prev, from);
  CheckTable::At(t.now, to);
}

// Climbing 3396 to 3400 plays the below-10000 speed reminder, but 3466 to 3470 and a level 3400 do
// not, so the row needs a crossing, not just nearness. In Take Off with flaps up, 900 ft gives
// RetractedFlapsTooSoon and 950 ft does not.
TEST_F(Boeing737Advice, ClimbAndModeControlPanel) {
  Run({
          {"climbing through 3400 ft", [](CheckTable& t) { Boeing(t); Climbing(t, 3396, 3400); },
           {Boeing737Perhaps("IAS250Below10000MSL.wav", 66, 30, 16)}},
          {"climbing to 3470 ft: nothing", [](CheckTable& t) { Boeing(t); Climbing(t, 3466, 3470); }, {}},
          {"level at 3400 ft in Take Off mode: nothing",
           [](CheckTable& t) {
             Boeing(t);
             Climbing(t, 3400, 3400);
           },
           {}},
          {"Take Off at 900 ft, flaps up", [](CheckTable& t) { Boeing(t); Climbing(t, 900, 900); },
           {Boeing737Perhaps("RetractedFlapsTooSoon.wav", 65)}},
          {"Take Off at 950 ft, flaps up: nothing", [](CheckTable& t) { Boeing(t); Climbing(t, 950, 950); }, {}},
          {"autopilot off above 1000 ft",
           [](CheckTable& t) {
             Boeing(t);
             // Switching the master off on the current poll alone gives APOn with interval 30 and
             // priority 8.
             t.now.AutopilotMaster = False;
           },
           {Boeing737Perhaps("APOn.wav", 64, 30, 8)}},
          {"N1 hold, 251 kt over an MCP speed of 250",
           [](CheckTable& t) {
             Boeing(t);
             // The MCP rows need their option; with it, N1 hold at 251 kt over a 250 selection
             // asks for the MCP speed under id 24, while the same hold at exactly 250 stays quiet.
             t.options.mcpSpeed = true;
             t.now.AutopilotRpmHold = 1;
             t.now.AutopilotAirspeedHold = 0;
             t.now.IndicatedAirspeed = 251;
             t.now.AutopilotAirspeed = 250;
           },
           {Boeing737Perhaps("EngageMCPSpeed.wav", 24, 15, 8)}},
          {"N1 hold at the MCP speed: nothing",
           [](CheckTable& t) {
             Boeing(t);
             t.options.mcpSpeed = true;
             t.now.AutopilotRpmHold = 1;
             t.now.IndicatedAirspeed = 250;
             t.now.AutopilotAirspeed = 250;
           },
           {}},
          {"no speed mode",
           [](CheckTable& t) {
             Boeing(t);
             t.options.mcpSpeed = true;
             // Dropping airspeed hold with no N1 hold plays the same sound under id 94, so these
             // are two separate rows.
             t.now.AutopilotAirspeedHold = 0;
           },
           {Boeing737Perhaps("EngageMCPSpeed.wav", 94, 15, 8)}},
          {"approach hold in Landing mode: no heading advice",
           [](CheckTable& t) {
             Boeing(t);
             t.Landing();
             t.options.mcpHeading = true;
             t.now.AutopilotHeadingHold = 0;
             // Approach hold without heading hold stays quiet in Landing mode but gives
             // EngageMCPHeading in Cruise mode.
             t.now.AutopilotApproachHold = 1;
           },
           {}},
          {"approach hold in Cruise mode: heading advice",
           [](CheckTable& t) {
             Boeing(t);
             t.Cruise();
             t.options.mcpHeading = true;
             t.now.AutopilotHeadingHold = 0;
             t.now.AutopilotApproachHold = 1;
           },
           {Boeing737Perhaps("EngageMCPHeading.wav", 96, 15, 8)}},
          {"not a Boeing 737: nothing",
           [](CheckTable& t) {
             Boeing(t);
             // Clearing only boeing737 while FlagA and FlagB stay set still silences both the
             // autopilot and the climb rows.
             t.aircraft.boeing737 = false;
             t.now.AutopilotMaster = False;
             Climbing(t, 3396, 3400);
           },
           {}},
      },
      Boeing737FlightAdvice);
}

// A decision height in metres on both polls, descending from `from` to `to` ft in Landing mode.
void Minimums(CheckTable& t, double metres, long long from, long long to) {
  Boeing(t);
  t.Landing();
  t.Both([&](SimSnapshot& s) {
    s.DecisionHeight = metres;
    // The autopilot is off on both polls so its rows stay out of the way unless a case turns it
    // back on, as the 50 ft and 359 ft cases do.
    s.AutopilotMaster = False;
  });
  CheckTable::At(t.prev, from);
  CheckTable::At(t.now, to);
}

// A 61 m decision height plays ApproachingMinimums crossing below 300 ft and Minimums crossing
// below 200 ft, but not 301 to 300. 500 m plays Minimums from 1640 to 1639 but not from 1641 to
// 1640, so the row fires as the height drops below the converted figure. 13 m, crossed from 43 to
// 40 ft, gives nothing.
TEST_F(Boeing737Advice, Approach) {
  const std::string approaching = Boeing737Perhaps("ApproachingMinimums.wav", 96);
  const std::string minimums = Boeing737Perhaps("Minimums.wav", 95);
  // Interval 60; expected when descending from 354 to 350 ft with no decision height set.
  const std::string flarePitch = Boeing737Perhaps("FlareAdvicePitch.wav", 33, 60);
  Run({
          {"DH 61 m, 300 to 299 ft", [](CheckTable& t) { Minimums(t, 61, 300, 299); }, {approaching}},
          {"DH 61 m, 301 to 300 ft: nothing", [](CheckTable& t) { Minimums(t, 61, 301, 300); }, {}},
          {"DH 61 m, 200 to 199 ft", [](CheckTable& t) { Minimums(t, 61, 200, 199); }, {minimums}},
          {"DH 500 m is 1640 ft (autopilot off above 1000 ft)", [](CheckTable& t) { Minimums(t, 500, 1640, 1639); },
           {Boeing737Perhaps("APOn.wav", 64, 30, 8), minimums}},
          {"DH 13 m (43 ft) passed at 40 ft: nothing", [](CheckTable& t) { Minimums(t, 13, 43, 40); }, {}},
          {"DH 500 m, 1641 to 1640 ft: nothing (not 1641)", [](CheckTable& t) { Minimums(t, 500, 1641, 1640); },
           {Boeing737Perhaps("APOn.wav", 64, 30, 8)}},
          {"not a Boeing 737, DH 61 m, 200 to 199 ft: nothing",
           [](CheckTable& t) {
             // The flag is cleared after Minimums because Minimums calls Boeing, which sets it
             // again.
             Minimums(t, 61, 200, 199);
             t.aircraft.boeing737 = false;
           },
           {}},
          {"descending through 350 ft", [](CheckTable& t) { Minimums(t, 0, 354, 350); }, {flarePitch}},
          {"autopilot on at 50 ft on an ILS",
           [](CheckTable& t) {
             Minimums(t, 0, 50, 50);
             t.now.AutopilotMaster = True;
             // NavRadioFlags 64 separates this case from the 359 ft case, which leaves it unset
             // and gets APOffNoILS instead. The expected line is a PlayAndPurge written out in
             // full, since Boeing737Perhaps builds only PlayPerhaps lines.
             t.now.NavRadioFlags = 64;
           },
           {"PlayAndPurge\tb737\\APOffBelow50.wav\t55\t30"}},
          {"autopilot on at 359 ft without an ILS",
           [](CheckTable& t) {
             Minimums(t, 0, 359, 359);
             t.now.AutopilotMaster = True;
           },
           {Boeing737Perhaps("APOffNoILS.wav", 55)}},
          {"144000 lb: nothing",
           [](CheckTable& t) {
             Minimums(t, 0, 900, 900);
             // 144000 lb is the last quiet weight; 144001 lb at 900 ft plays LandingWeightTooHeavy
             // with interval 240.
             t.now.GrossWeight = 144000;
           },
           {}},
          {"144001 lb above 300 ft",
           [](CheckTable& t) {
             Minimums(t, 0, 900, 900);
             t.now.GrossWeight = 144001;
           },
           {Boeing737Perhaps("LandingWeightTooHeavy.wav", 26, 240)}},
          {"spoilers not armed at 1000 ft",
           [](CheckTable& t) {
             Minimums(t, 0, 1000, 1000);
             // With the spoilers disarmed at 1000 ft in Landing mode, ArmTheSpoilers plays with
             // interval 60.
             t.now.SpoilersArmed = False;
           },
           {Boeing737Perhaps("ArmTheSpoilers.wav", 25, 60)}},
      },
      Boeing737FlightAdvice);
}

}  // namespace
}  // namespace vantorra
