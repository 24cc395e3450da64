// The approach conditions after the placement: landing runway, NAV1, time, wind, visibility.
#include "approach/approach_conditions.h"

#include <gtest/gtest.h>

#include "approach/landing_runway_calls.h"
#include "approach/set_initial_position.h"
#include "approach_fixture.h"
#include "core/frequency_bcd.h"
#include "core/numbers.h"

namespace vantorra::approach {
namespace {

using testsupport::TestRunway;

// The instructor's part as the approach set-up calls it; the announcement notes what the
// flight-plan frame shows of the landing runway by then.
class RecordingLandingRunwayCalls final : public LandingRunwayCalls {
 public:
  // The object installs itself on construction and removes itself on destruction, so no later test
  // calls into a destroyed recorder.
  RecordingLandingRunwayCalls() { InstallLandingRunwayCalls(this); }
  ~RecordingLandingRunwayCalls() override { InstallLandingRunwayCalls(nullptr); }
  void WeAreLandingAtRunway(const RunwayEntry&) override {
    // The caption is cut at ", Hdg", so the record shows whether the flight-plan frame was already
    // filled when the call came.
    const std::string& shown = form::frmMain().lblFlightPlanInfo.Caption();
    calls.push_back("WeAreLandingAtRunway, shown:" + shown.substr(0, shown.find(", Hdg")));
  }
  void SetATIS(const RunwayEntry& landing) override { calls.push_back("SetATIS " + landing.Name); }
  std::vector<std::string> calls;
};

class ConditionsTest : public testsupport::ApproachTest {
 protected:
  void ChooseRunway(std::map<int, std::string> change = {}) {
    WriteRunwayFile({TestRunway("27", std::move(change))});
    Find("KTST");
    ASSERT_NE(ChosenRunway(), nullptr);
  }
  // The writes after the eleven of the placement.
  std::vector<std::string> ConditionWrites(Integer connectPollCount) {
    Long result = 0;
    // Sending the writes queued by Find first means the queue afterwards holds only what
    // SetInitialPosition adds.
    ProcessSimRequests(result);  // send what is queued so far
    ConnectPollCount = connectPollCount;
    SetInitialPosition(0);
    auto writes = Writes();
    // The first eleven writes belong to the placement. A shorter list, as when nothing was placed,
    // is returned whole.
    if (writes.size() < 11) return writes;
    return {writes.begin() + 11, writes.end()};
  }
  RecordingLandingRunwayCalls calls;
};

// At poll count 0, only the time (6:45:00 over three offsets) and the visibility "05" (1 × 256 +
// 242) are written. SetATIS is called with an empty name, and the landing runway stays unset.
TEST_F(ConditionsTest, AtConnectOnlyAtisTimeAndVisibility) {
  ChooseRunway();
  window.AutoSetNav1OBS.SetValue(1);
  window.AutoTuneILS.SetValue(1);
  window.chkSetSurfaceWind.SetValue(1);
  window.chkApproachStartTime.SetValue(1);
  window.StartTime(0).SetText("06");
  window.StartTime(1).SetText("45");
  window.SurfaceWindSpeed(2).SetText("05");
  EXPECT_EQ(ConditionWrites(0), (std::vector<std::string>{"0238:6", "0239:45", "023A:0", "0F8D:1", "0F8C:242"}));
  EXPECT_EQ(calls.calls, std::vector<std::string>{"SetATIS "});
  EXPECT_FALSE(IsTrue(FlightPlan().LandingRunway.IsSet));
}

// At poll count 6, the OBS is set to 270 and NAV1 is tuned to 108.90 as BCD bytes 0x90 = 144 and
// 0x08 = 8. The time is written before and after the wind. A direction of 270 + 45 = 315 gives 315
// × 255 / 360 = 223.1, truncated to 223.
TEST_F(ConditionsTest, AtTheSixthPollTheWholeSetUp) {
  ChooseRunway();
  window.AutoSetNav1OBS.SetValue(1);
  window.AutoTuneILS.SetValue(1);
  window.chkApproachStartTime.SetValue(1);
  window.StartTime(0).SetText("06");
  window.StartTime(1).SetText("45");
  window.chkSetSurfaceWind.SetValue(1);
  window.SurfaceWindSpeed(0).SetText("10");
  window.chkRelativeSurfaceWindDirection.SetValue(1);
  window.rbWindDirection(6).SetValue(true);
  window.SurfaceWindSpeed(2).SetText("05");
  // NAV1 starts on 108.00, away from the runway's 108.90, so the tuning writes are made.
  CurrentSnapshot().Nav1Frequency = CCur(108.00);
  EXPECT_EQ(ConditionWrites(6),
            (std::vector<std::string>{"0C4E:270", "311E:144", "311F:8", "3123:2", "0238:6", "0239:45", "023A:0",
                                      "0F72:10", "0F74:0", "0F75:223", "0F78:0", "0238:6", "0239:45", "023A:0",
                                      "0F8D:1", "0F8C:242"}));
  EXPECT_EQ(calls.calls,
            (std::vector<std::string>{"WeAreLandingAtRunway, shown:  Rwy:27", "SetATIS 27"}));
  const RunwayEntry& landing = FlightPlan().LandingRunway;
  EXPECT_TRUE(IsTrue(landing.IsSet));
  EXPECT_EQ(landing.ATISFrequency, "127.25");
  EXPECT_EQ(landing.DestinationAltitude, 700) << "the height checks measure from the field's elevation";
  EXPECT_EQ(FlightPlan().DestinationIdent, "KTST");
}

// NAV1 is tuned to the frequency the ILS text names, the one the approach is judged on, and only
// to one: a text that names none leaves NAV1 as it is, without a write.
TEST_F(ConditionsTest, IlsTuning) {
  struct Case {
    std::string ils;
    double nav1;
    std::vector<std::string> writes;
  };
  const std::vector<std::string> to10850 = {"311E:80", "311F:8", "3123:2"};
  // A frequency is named only by a plain decimal from 108 to the band's top with at most two
  // decimals. Blanks and leading zeros are allowed, while a comma, an exponent, letters, 99.99,
  // 200 or a third decimal name none. No write is made when NAV1 already holds the named
  // frequency.
  const Case cases[] = {
      {"110.30", 108.00, {"311E:48", "311F:16", "3123:2"}},
      {" 110.30 ", 108.00, {"311E:48", "311F:16", "3123:2"}},
      {"110.30", 110.30, {}},
      {"", 108.00, {}},
      {"108.9", 108.90, {}},
      {"108.5", 113.00, to10850},
      {std::string(9994, '0') + "108.50", 113.00, to10850},
      {std::string(9994, '0') + "108.50", 108.50, {}},
      {"108,50", 113.00, {}},
      {"108,50", 108.00, {}},
      {"1E16", 113.00, {}},
      {"1E400", 113.00, {}},
      {"abc", 113.00, {}},
      {"99.99", 113.00, {}},
      {"200", 113.00, {}},
      {"108.505", 113.00, {}},
  };
  for (const Case& c : cases) {
    ChooseRunway({{9, c.ils}});
    window.AutoTuneILS.SetValue(1);
    CurrentSnapshot().Nav1Frequency = CCur(c.nav1);
    const auto writes = ConditionWrites(6);
    EXPECT_EQ(writes, c.writes) << c.ils.substr(0, 20) << " on " << c.nav1;
    // NAV1 as the set-up leaves it: judged tuned to the runway's ILS exactly when the text names one.
    double nav1 = c.nav1;
    // Three writes mean NAV1 was tuned. Each byte is read back as two BCD digits, so 80 = 0x50
    // gives 50 and 8 gives 08, and 100 + 8 + 0.50 = 108.50.
    if (writes.size() == 3) {
      const auto digits = [](const std::string& write) {
        const int byte = std::stoi(write.substr(5));
        return byte / 16 * 10 + byte % 16;
      };
      nav1 = 100 + digits(writes[1]) + digits(writes[0]) / 100.0;
    }
    // After the set-up, NAV1 is judged tuned to the runway's ILS exactly when the text names a
    // frequency.
    EXPECT_EQ(TunedTo(c.ils, CCur(nav1)), RadioFrequencyOf(c.ils).has_value()) << c.ils.substr(0, 20);
  }
}

TEST_F(ConditionsTest, VisibilityBytes) {
  struct Case {
    const char* text;
    Long high, low;
  };
  const Case cases[] = {{"10", 3, 220}, {"05", 1, 242}, {"0.06", 0, 4}};
  for (const Case& c : cases) {
    // The word is split into the bytes written to the two offsets: the high byte is word / 256 and
    // the low byte is word % 256.
    const Long word = VisibilityWord(VisibilityHundredths(Val(c.text)));
    EXPECT_EQ(word / 256, c.high) << c.text;
    EXPECT_EQ(word % 256, c.low) << c.text;
  }
  // Random draws whose remainder by 256 is 0 or 1 keep the high byte one lower.
  EXPECT_EQ(VisibilityWord(256), 254);
  EXPECT_EQ(VisibilityWord(2049), 7 * 256 + 255);
  EXPECT_EQ(VisibilityWord(1), 0);
}

// At poll 0 a random visibility writes nothing. At poll 6 it is drawn once: 1050 hundredths gives
// 4 × 256 + 24. A second set-up in the same connection neither draws again nor writes.
TEST_F(ConditionsTest, RandomVisibilityOncePerConnect) {
  ChooseRunway();
  Choose(window.SurfaceWindSpeed(2), "RND");
  EXPECT_EQ(ConditionWrites(0), std::vector<std::string>{});
  random.numbers = {0.5};  // (10 + 0.5) x 100 = 1050
  EXPECT_EQ(ConditionWrites(6), (std::vector<std::string>{"0F8D:4", "0F8C:24"}));
  EXPECT_EQ(random.drawn, 1);
  EXPECT_EQ(ConditionWrites(6), std::vector<std::string>{});
  EXPECT_EQ(random.drawn, 1);
}

TEST_F(ConditionsTest, WindDirections) {
  struct Case {
    const char* name;
    std::string heading;
    int option;  // relative option, or -1 for the direction box
    const char* direction;
    std::deque<double> r;
    std::string speed;
    std::vector<std::string> writes;
  };
  // The direction byte is direction × 255 / 360, truncated. For example, 30 - 90 folds to 300,
  // giving 212; 330 + 45 folds to 15, giving 10; and a typed 350 gives 247. A typed speed of 300
  // is held to 255.
  const Case cases[] = {
      {"30, -90", "30", 3, "", {}, "10", {"0F72:10", "0F74:0", "0F75:212", "0F78:0"}},
      {"330, +45", "330", 6, "", {}, "10", {"0F72:10", "0F74:0", "0F75:10", "0F78:0"}},
      {"random speed and direction", "90", -1, "RND", {0.5, 0.5}, "RND", {"0F72:12", "0F74:0", "0F75:63", "0F78:0"}},
      {"random direction at its low end", "90", -1, "RND", {0.0}, "10", {"0F72:10", "0F74:0", "0F75:0", "0F78:0"}},
      {"typed absolute", "90", -1, "350", {}, "300", {"0F72:255", "0F74:0", "0F75:247", "0F78:0"}},
  };
  for (const Case& c : cases) {
    ChooseRunway({{1, c.heading}});
    window.chkSetSurfaceWind.SetValue(1);
    window.chkRelativeSurfaceWindDirection.SetValue(c.option >= 0 ? 1 : 0);
    if (c.option >= 0) window.rbWindDirection(c.option).SetValue(true);
    if (c.option < 0) Choose(window.SurfaceWindSpeed(1), c.direction);
    Choose(window.SurfaceWindSpeed(0), c.speed);
    random.numbers = c.r;
    EXPECT_EQ(ConditionWrites(6), c.writes) << c.name;
  }
}

TEST(Conditions, BytesHeldToTheirRange) {
  EXPECT_EQ(ClampToByte(300), 255);
  EXPECT_EQ(ClampToByte(-5), 0);
  // A fraction is truncated, not rounded. FoldDirection brings an angle into 1..360, so 360 stays
  // 360 and -725 becomes 355.
  EXPECT_EQ(ClampToByte(6.9), 6);
  EXPECT_EQ(FoldDirection(-60), 300);
  EXPECT_EQ(FoldDirection(375), 15);
  EXPECT_EQ(FoldDirection(360), 360);
  EXPECT_EQ(FoldDirection(-725), 355);
}

}  // namespace
}  // namespace vantorra::approach
