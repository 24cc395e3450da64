// The flap speeds: the first notch over its speed is the finding, counted, and the instructor is
// asked for its words for that notch; nothing at or below 100 ft.
#include "monitor/flap_speeds.h"

#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using testsupport::PerhapsRequest;
using FlapSpeedLimitsTable = CheckTable;

// Flaps at `notch` of a table of notches 10 apart (lever 266, 276, ...) at `knots`, 3000 ft up.
void FlapsAt(CheckTable& t, int notch, Long knots) {
  for (int k = 1; k <= 9; ++k) t.figures.FlapPositions[k] = 256 + 10 * k;
  t.figures.FlapSpeeds = {180, 170, 160, 150, 140, 130, 120, 110, 100};
  t.now.FlapsAngle = notch == 0 ? 0 : t.figures.FlapPositions[notch] + 246;
  t.now.IndicatedAirspeed = t.prev.IndicatedAirspeed = knots;
}

TEST_F(FlapSpeedLimitsTable, TheFirstNotchOverItsSpeedIsTheFinding) {
  const struct {
    const char* name;
    int notch;
    Long knots;
    Long lever;  // 0: the notch's own position
    long long feet;
    std::vector<std::string> sounds;
    Integer count;
    std::vector<std::string> calls;
  } cases[] = {
      {"second notch above notches 0 and 1: the notch-0 finding wins", 2, 185, 0, 3000,
       {PerhapsRequest("TooFastForFlaps.wav", 57)}, 1, {"AdviseFlapSpeed\t0"}},
      {"second notch above its own speed only", 2, 165, 0, 3000,
       {PerhapsRequest("TooFastForThatFlapsSetting.wav", 57)}, 1, {"AdviseFlapSpeed\t2"}},
      {"at its speed", 2, 160, 0, 3000, {}, 0, {}},
      {"lever 255 counts as up", 0, 300, 255, 3000, {}, 0, {}},
      {"lever 256 is out", 0, 181, 256, 3000, {PerhapsRequest("TooFastForFlaps.wav", 57)}, 1, {"AdviseFlapSpeed\t0"}},
      {"notch 1's speed holds up to 245 past its position", 1, 175, 266 + 245, 3000, {}, 0, {}},
      {"and from 246 past it the lever is at notch 1", 1, 175, 266 + 246, 3000,
       {PerhapsRequest("TooFastForThatFlapsSetting.wav", 57)}, 1, {"AdviseFlapSpeed\t1"}},
      {"at 100 ft nothing", 2, 185, 0, 100, {}, 0, {}},
      {"at 101 ft the finding", 2, 185, 0, 101, {PerhapsRequest("TooFastForFlaps.wav", 57)}, 1, {"AdviseFlapSpeed\t0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Both([&](SimSnapshot& s) { At(s, c.feet); });
    FlapsAt(*this, c.notch, c.knots);
    if (c.lever != 0) now.FlapsAngle = c.lever;
    seams.log.Clear();
    PollContext p = Context();
    SpeedMonitors(p);
    std::vector<std::string> flapSounds;  // the speed rows of the same step are not under test
    for (const std::string& sound : Sounds())
      if (sound.find("Flaps") != std::string::npos) flapSounds.push_back(sound);
    EXPECT_EQ(flapSounds, c.sounds);
    EXPECT_EQ(CurrentFlightRecord().FlapSpeedExceeded, c.count);
    std::vector<std::string> advice;
    for (const std::string& call : Calls())
      if (call.rfind("AdviseFlapSpeed", 0) == 0) advice.push_back(call);
    EXPECT_EQ(advice, c.calls);
  }
}

}  // namespace
}  // namespace vantorra
