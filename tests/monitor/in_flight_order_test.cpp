// The order of the in-flight checks in a whole poll: requests that share a message id throttle
// each other and the first in the poll wins, so the order is part of what a poll decides.
// Also the counters' ceiling over a long run of polls.
#include "check_cases.h"
#include "monitor/fs_polling.h"
#include "simlink/snapshot_identity.h"
#include "simlink/snapshot_state.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;

class Cessna172 final : public AircraftIdentity {
 public:
  Cessna172() { InstallAircraftIdentity(this); }
  ~Cessna172() override { InstallAircraftIdentity(nullptr); }
  Cessna172(const Cessna172&) = delete;
  Cessna172& operator=(const Cessna172&) = delete;
  bool IsSupportedCessna152(const SimSnapshot&) override { return false; }
  bool IsSupportedCessna172(const SimSnapshot&) override { return true; }
};

class InFlightOrder : public CheckTable {
 protected:
  // One whole poll on the snapshot slots: `before` as the previous poll, `s` as this one.
  void Poll(const SimSnapshot& before, const SimSnapshot& s) {
    PreviousSnapshot() = before;
    CurrentSnapshot() = s;
    ProgramPoll();
  }
  static long IndexOf(const std::vector<std::string>& events, const std::string& wanted) {
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i].find(wanted) != std::string::npos) return static_cast<long>(i);
    return -1;
  }
  Currency distanceAtMarkers;
};

TEST_F(InFlightOrder, TheStallReminderComesBeforeTheAmberFlapReminder) {
  Cessna172 identity;
  figures.FlapSpeeds[0] = 45;  // 49 kt is nearly slow enough for flaps, and 1 kt under the clean stall speed
  Landing();
  SimSnapshot before = Airborne();
  At(before, 810);
  before.IndicatedAirspeed = 49;
  before.HasFlaps = True;
  SimSnapshot s = before;
  At(s, 800);

  distanceAtMarkers = Currency::FromRaw(-1);
  seams.log.onEvent = [this](const testsupport::SeamEvent& e) {
    if (e.detail == "AnnounceMarkers") distanceAtMarkers = CurrentFlightRecord().DistanceSum;
  };
  Poll(before, s);

  const std::vector<std::string> sounds = Sounds();
  const long stall = IndexOf(sounds, "c172\\vs.wav\t63");
  const long flaps = IndexOf(sounds, "c172\\FlapsSpeed1.wav\t63");
  ASSERT_GE(stall, 0);
  ASSERT_GE(flaps, 0);
  EXPECT_LT(stall, flaps);
  EXPECT_LT(IndexOf(sounds, "DontStall.wav"), IndexOf(sounds, "AMBERNeedFlapsForLanding.wav"));
  // The flight accounting has run when the marker call-outs are asked for.
  EXPECT_EQ(distanceAtMarkers, CCur(100));
}

TEST_F(InFlightOrder, TheAutopilotCounterStopsAt32767AndThePollsGoOn) {
  form.AutoDetectModeCruise.SetValue(0);  // the climb stays a take-off
  TakeOff();
  SimSnapshot s = Airborne();
  s.AutopilotMaster = True;
  for (int poll = 0; poll < 33000; ++poll) Poll(s, s);
  EXPECT_EQ(CurrentFlightRecord().AutopilotUsed, 32767);
  EXPECT_EQ(seams.log.Count("DisplayFSMessage\tScore loses 33% due to AutoPilot."), 1);
  EXPECT_TRUE(IsTrue(Flight().mode.FlightMode.TakeOff));
}

}  // namespace
}  // namespace vantorra
