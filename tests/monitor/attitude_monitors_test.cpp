// Wings level, pitch, load factor, bank and roll, coordination and nose attitude at the edges of
// their limits; the two bank tiers counting twice.
#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using Attitude = CheckTable;

// Drives AttitudeMonitors and NoseAttitude through CheckTable::Run, one fresh fixture per case,
// and checks the exact sound requests and flight-record counters each case leaves. Perhaps builds
// the tab-separated PlayPerhaps line the recording double logs, with the interval fixed at 30 and
// a default priority of 4, so it matches PerhapsRequest without the Boeing folder prefix. Cases
// set a lasting state through Both and set prev and now apart for a change between polls.
std::string Perhaps(const char* wav, int id, int priority = 4) {
  return std::string("PlayPerhaps\t") + wav + "\t" + std::to_string(id) + "\t30\t" + std::to_string(priority);
}
// The PlayAndPurge line the G cases expect ahead of TooManyGs only when the load factor crosses
// its limit between polls; G holding at 2600 on both polls gives the count and the PlayPerhaps
// without it.
const std::string kStress = "PlayAndPurge\tStressHigh.WAV\t0\t0";

// Edge pairs: bank 4 against 5 below 50 ft, a pitch change of 5 against 7, G 1001 amber against
// 2600 counted, -300 amber against -501 counted, and a roll change of 10 amber against 11 counted.
// Amber cases play a warning and leave the counter at 0; full cases count 1, and bank 35 counts 2
// because both tiers fire.
TEST_F(Attitude, WingsPitchLoadBankAndRoll) {
  // Every case here runs against AttitudeMonitors alone, each after its own TearDown and SetUp, so
  // no case sees the sounds or counters of the one before.
  Run({
          {"bank 4 at 40 ft: amber only", [](CheckTable& t) { t.Both([](SimSnapshot& s) { At(s, 40); s.Bank = 4; }); },
           {Perhaps("AMBERLevelWings.wav", 37)}, {{&FlightRecord::WingsNotLevelNearGround, 0}}},
          {"bank 5 at 40 ft", [](CheckTable& t) { t.Both([](SimSnapshot& s) { At(s, 40); s.Bank = 5; }); },
           {Perhaps("LevelWings.wav", 36)}, {{&FlightRecord::WingsNotLevelNearGround, 1}}},
          {"bank -5 at 40 ft", [](CheckTable& t) { t.Both([](SimSnapshot& s) { At(s, 40); s.Bank = -5; }); },
           {Perhaps("LevelWings.wav", 36)}, {{&FlightRecord::WingsNotLevelNearGround, 1}}},
          {"bank 5 at 50 ft: nothing", [](CheckTable& t) { t.Both([](SimSnapshot& s) { At(s, 50); s.Bank = 5; }); }, {}},
          {"pitch 2 to 9", [](CheckTable& t) { t.prev.Pitch = 2; t.now.Pitch = 9; }, {Perhaps("EasyOnThePitch.wav", 37)},
           {{&FlightRecord::RoughPitch, 1}}},
          {"pitch 2 to 7: amber", [](CheckTable& t) { t.prev.Pitch = 2; t.now.Pitch = 7; },
           {Perhaps("AmberEasyOnThePitch.wav", 37)}, {{&FlightRecord::RoughPitch, 0}}},
          {"G 2400 to 2600: spike and count", [](CheckTable& t) { t.prev.GForce = 2400; t.now.GForce = 2600; },
           {kStress, Perhaps("TooManyGs.wav", 38)}, {{&FlightRecord::PositiveGExcess, 1}}},
          {"G stays 2600: count only", [](CheckTable& t) { t.Both([](SimSnapshot& s) { s.GForce = 2600; }); },
           {Perhaps("TooManyGs.wav", 38)}, {{&FlightRecord::PositiveGExcess, 1}}},
          {"G 1001: amber", [](CheckTable& t) { t.Both([](SimSnapshot& s) { s.GForce = 1001; }); },
           {Perhaps("AMBERTooManyGs.wav", 38)}, {{&FlightRecord::PositiveGExcess, 0}}},
          {"G -300 after -200: amber, no spike", [](CheckTable& t) { t.prev.GForce = -200; t.now.GForce = -300; },
           {Perhaps("AMBERTooManyGs.wav", 38)}, {{&FlightRecord::NegativeGExcess, 0}}},
          {"G -501 after -200: spike and count", [](CheckTable& t) { t.prev.GForce = -200; t.now.GForce = -501; },
           {kStress, Perhaps("TooManyGs.wav", 38)}, {{&FlightRecord::NegativeGExcess, 1}}},
          {"bank 33: first tier, one count", [](CheckTable& t) { t.Both([](SimSnapshot& s) { s.Bank = 33; }); },
           {Perhaps("AMBERBringBankBack.wav", 41)}, {{&FlightRecord::BankRightExcess, 1}}},
          {"bank 35: both tiers, two counts", [](CheckTable& t) { t.Both([](SimSnapshot& s) { s.Bank = 35; }); },
           {Perhaps("AMBERBringBankBack.wav", 41), Perhaps("BringBankBack.wav", 40)},
           {{&FlightRecord::BankRightExcess, 2}, {&FlightRecord::BankLeftExcess, 0}}},
          {"bank -35: both tiers on the left", [](CheckTable& t) { t.Both([](SimSnapshot& s) { s.Bank = -35; }); },
           {Perhaps("AMBERwatchthatbankangle.wav", 40), Perhaps("watchthatbankangle.wav", 41)},
           {{&FlightRecord::BankLeftExcess, 2}}},
          {"roll 20 to 8", [](CheckTable& t) { t.prev.Bank = 20; t.now.Bank = 8; }, {Perhaps("OuchBank1.wav", 42, 2)},
           {{&FlightRecord::RoughTurns, 1}}},
          {"roll 20 to 11: amber", [](CheckTable& t) { t.prev.Bank = 20; t.now.Bank = 11; },
           {Perhaps("AMBEROuchBank1.wav", 42, 2)}, {{&FlightRecord::RoughTurns, 0}}},
          {"roll -20 to -10: amber to the right", [](CheckTable& t) { t.prev.Bank = -20; t.now.Bank = -10; },
           {Perhaps("AMBEROuchBank2.wav", 43, 2)}, {{&FlightRecord::RoughTurns, 0}}},
          {"roll 0 to 11 right", [](CheckTable& t) { t.prev.Bank = 0; t.now.Bank = 11; },
           {Perhaps("OuchBank2.wav", 43, 2)}, {{&FlightRecord::RoughTurns, 1}}},
      },
      AttitudeMonitors);
}

// Each input appears with and without its option flag, showing that the flag, not the input value,
// gates the advice.
TEST_F(Attitude, TrimAndCoordinationOnlyWithTheirOptions) {
  Run({
          {"elevator 8001, no yoke pressure", [](CheckTable& t) { t.now.ElevatorInput = 8001; }, {}},
          {"elevator 8001, yoke pressure",
           [](CheckTable& t) {
             // With yokePressure on, an elevator input of 8001 gives UseTrimmers and a PoorTrimUse
             // count of 1; the same input without the option gives nothing.
             t.options.yokePressure = true;
             t.now.ElevatorInput = 8001;
           },
           {Perhaps("UseTrimmers.wav", 39)}, {{&FlightRecord::PoorTrimUse, 1}}},
          {"ball 101, no rudder controller", [](CheckTable& t) { t.now.TurnCoordinatorBall = 101; }, {}},
          {"ball 101, rudder controller",
           [](CheckTable& t) {
             // With rudderController on, a ball of 101 gives the rudder advice and counts
             // PoorlyCoordinatedTurns once.
             t.options.rudderController = true;
             t.now.TurnCoordinatorBall = 101;
           },
           {Perhaps("UseRudderToCoordinateTurns.wav", 44)}, {{&FlightRecord::PoorlyCoordinatedTurns, 1}}},
          {"ball 101, rudder controller, heavy",
           [](CheckTable& t) {
             t.options.rudderController = true;
             t.now.TurnCoordinatorBall = 101;
             // SetHeavy on the current snapshot alone silences the coordination advice that the
             // case just above gets.
             SetHeavy(t.now);
           },
           {}},
      },
      AttitudeMonitors);
}

// Nose-low advice depends on the flight mode and a known approach speed; nose-high advice depends
// on height and on whether the aircraft is heavy.
TEST_F(Attitude, NoseHighLowAndTailStrike) {
  Run({
          {"pitch -10 in Landing mode: nothing",
           [](CheckTable& t) {
             // In Landing mode -10 stays quiet while -15 further down plays RaiseTheNose, so the
             // Landing limit lies between those two pitches.
             t.Landing();
             t.now.Pitch = -10;
           },
           {}, {{&FlightRecord::NoseTooLow, 0}}},
          {"pitch -10 in Cruise mode above the approach speed",
           [](CheckTable& t) {
             // The same -10 that Landing mode ignores is counted in Cruise mode.
             t.Cruise();
             t.now.Pitch = -10;
           },
           {Perhaps("RaiseTheNose.wav", 55)}, {{&FlightRecord::NoseTooLow, 1}}},
          {"pitch -15 in Landing mode", [](CheckTable& t) {
             t.Landing();
             t.now.Pitch = -15;
           },
           {Perhaps("RaiseTheNose.wav", 55)}, {{&FlightRecord::NoseTooLow, 1}}},
          {"pitch -15 with the approach speed unknown",
           [](CheckTable& t) {
             // Zeroing the approach speed that SetUp sets to 55 silences even a pitch of -15.
             t.figures.ApproachSpeed = 0;
             t.now.Pitch = -15;
           },
           {}},
          {"heavy, 20 up below 30 ft",
           [](CheckTable& t) {
             // Heavy at 20 ft and 20 degrees gives the tail-strike warning, while light at the
             // same height and 25 degrees gives nothing; light at 30 ft and 21 degrees counts
             // NoseTooHigh instead.
             SetHeavy(t.now);
             At(t.now, 20);
             t.now.Pitch = 20;
           },
           {Perhaps("LowerTheNoseTailStrike.wav", 54)}, {{&FlightRecord::DangerOfTailStrike, 1}}},
          {"light, 25 up below 30 ft: nothing", [](CheckTable& t) { At(t.now, 20); t.now.Pitch = 25; }, {}},
          {"light, 21 up at 30 ft", [](CheckTable& t) { At(t.now, 30); t.now.Pitch = 21; },
           {Perhaps("LowerTheNose.wav", 54)}, {{&FlightRecord::NoseTooHigh, 1}}},
      },
      NoseAttitude);
}

}  // namespace
}  // namespace vantorra
