// The call-outs: each in the poll in which its condition becomes true.

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/request_log.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "instructor/instructor_fixture.h"
#include "instructor/sound_requests.h"
#include "monitor/fs_polling.h"
#include "simlink/snapshot_fixture.h"
#include "simlink/snapshot_state.h"
#include "support/recording_seams.h"

namespace vantorra::instructor {
namespace {

// TearDown uninstalls the random source before the base teardown because
// RemarksByTheDrawAndTheBand installs a local one that would otherwise dangle.
class CallOuts : public testsupport::InstructorSoundTest {
 protected:
  void SetUp() override {
    InstructorSoundTest::SetUp();
  }
  void TearDown() override {
    InstallRandom(nullptr);
    InstructorSoundTest::TearDown();
  }
  // Sets radio altitude for the previous and current snapshots, so one poll sees a climb or
  // descent.
  void Heights(double previous, double current) {
    PreviousSnapshot().RadioAltitude = CCur(previous);
    CurrentSnapshot().RadioAltitude = CCur(current);
  }
  void SetLanding(bool on) { flight::Flight().mode.FlightMode.Landing = on ? True : False; }
};

// A height is called when the previous height is above its band and the current one inside it. 516
// to 514 calls 500, but 514 to 490 does not. For 100, a descent to 96 calls but one to 94 does
// not. Ticking chkWantnoGPWS silences the calls.
TEST_F(CallOuts, HeightsAreCalledOnADescentIntoTheirBand) {
  const struct {
    double previous, current;
    std::vector<std::string> sounds;
  } cases[] = {
      {520, 510, {"PlayPerhaps\tn500.wav\t63\t30\t2"}},
      {516, 514, {"PlayPerhaps\tn500.wav\t63\t30\t2"}},
      {514, 490, {}},
      {490, 510, {}},
      {10020, 10000, {"PlayPerhaps\tn10000.wav\t63\t30\t2"}},
      {120, 96, {"PlayPerhaps\tn100.wav\t67\t30\t2"}},
      {120, 94, {}},
  };
  for (const auto& c : cases) {
    Heights(c.previous, c.current);
    instructor.AltitudeCallOuts(Poll());
    EXPECT_EQ(Sounds(), c.sounds) << c.previous << " -> " << c.current;
  }
  window.chkWantnoGPWS.SetValue(1);
  Heights(520, 510);
  instructor.AltitudeCallOuts(Poll());
  EXPECT_TRUE(Sounds().empty());
}

// 50 ft uses PlayAndPurge and the lower heights PlayPerhaps. 20 ft says the flare version unless
// the aircraft is heavy. chkWantnoGPWS silences all.
TEST_F(CallOuts, TheLastFiftyFeet) {
  SetLanding(true);
  const struct {
    double previous, current;
    bool heavy, noCalls;
    std::vector<std::string> sounds;
  } cases[] = {
      {60, 50, false, false, {"PlayAndPurge\tn50.wav\t68\t30"}},
      {50, 40, false, false, {"PlayPerhaps\tn40.wav\t69\t30\t0"}},
      {40, 30, false, false, {"PlayPerhaps\tn30.wav\t70\t30\t0"}},
      {30, 20, false, false, {"PlayPerhaps\tn20Flare.wav\t71\t30\t0"}},
      {30, 20, true, false, {"PlayPerhaps\tn20.wav\t71\t30\t0"}},
      {20, 10, false, false, {"PlayPerhaps\tn10.wav\t72\t30\t0"}},
      {20, 10, false, true, {}},
      // Ballooning is the monitor's: the call-outs neither say nor count it.
      {12, 16, false, false, {}},
  };
  for (const auto& c : cases) {
    // Resetting before each row keeps every row independent of the calls made in earlier rows.
    flight::ResetAtConnect(flight::Flight());
    SetLanding(true);
    testsupport::SetHeavy(CurrentSnapshot(), c.heavy);
    window.chkWantnoGPWS.SetValue(c.noCalls ? 1 : 0);
    Heights(c.previous, c.current);
    instructor.CallOffLast50(Poll());
    EXPECT_EQ(Sounds(), c.sounds) << c.previous << " -> " << c.current;
    // The record's Ballooning stays 0 in every row, including the 12 to 16 ft climb.
    EXPECT_EQ(flight::CurrentRecord(flight::Flight()).Ballooning, 0);
  }
}

// Uses the real sound-request front: 1000 at poll 100 plays, 500 at poll 120 (20 polls later) is
// held back, and 400 at poll 131 (31 polls later) plays.
TEST_F(CallOuts, TheSharedIdHoldsBackTheNextHeightWithinThirtyPolls) {
  InstructorSoundRequests front;
  InstallSoundRequests(&front);
  Requests().Clear();
  flight::Flight().monitor.PollCount = 100;
  Heights(1020, 1000);
  instructor.AltitudeCallOuts(Poll());
  flight::Flight().monitor.PollCount = 120;
  Heights(520, 500);
  instructor.AltitudeCallOuts(Poll());
  flight::Flight().monitor.PollCount = 131;
  Heights(420, 400);
  instructor.AltitudeCallOuts(Poll());
  // The fixture's sound recorder is put back before the requests are read.
  InstallSoundRequests(&sound);
  std::vector<std::string> played;
  // Keeps the text after the last backslash, the file name alone.
  for (const RequestRecord& r : Requests().Records()) played.push_back(r.subject.substr(r.subject.rfind('\\') + 1));
  EXPECT_EQ(played, (std::vector<std::string>{"n1000.wav", "n400.wav"}));
}

// Only the outer marker, newly received at 900 ft while landing, is announced; the inner marker
// was already there in the previous poll. After that first check, neither 100 ft nor a poll at 900
// ft outside landing produces a sound.
TEST_F(CallOuts, MarkersWhenReceivedAnewAboveAHundredFeetOnLanding) {
  SetLanding(true);
  Heights(900, 900);
  CurrentSnapshot().OuterMarker = True;
  CurrentSnapshot().InnerMarker = True;
  PreviousSnapshot().InnerMarker = True;
  instructor.AnnounceMarkers(Poll());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlayPerhaps\tOuterMarker.wav\t85\t30\t4"}));
  Heights(100, 100);
  instructor.AnnounceMarkers(Poll());
  SetLanding(false);
  Heights(900, 900);
  instructor.AnnounceMarkers(Poll());
  EXPECT_TRUE(Sounds().empty());
}

// A change to 0x7700 shows Emergency and an unchanged code shows nothing. The decimal value 7700
// is not BCD 7700 and shows nothing either.
TEST_F(CallOuts, ATransponderCodeIsReadAsFourBcdDigitsOnChange) {
  const struct {
    Long previous, current;
    std::vector<std::string> shown;
  } cases[] = {
      {0x1200, 0x7700, {"DisplayFSMessage\tTransponder indicates: [Emergency]\t5"}},
      {0x7700, 0x7700, {}},
      {0x7700, 7700, {}},
      {0x7700, 0x1200, {"DisplayFSMessage\tTransponder indicates: [Visual flight rules]\t5"}},
      {0, 0x7777, {"DisplayFSMessage\tTransponder indicates: [Military,Interceptor]\t5"}},
  };
  for (const auto& c : cases) {
    PreviousSnapshot().Transponder = c.previous;
    CurrentSnapshot().Transponder = c.current;
    instructor.ShowTransponderCode(Poll());
    EXPECT_EQ(log.Of("display"), c.shown) << std::hex << c.current;
    // The display log is cleared so each row sees only its own messages.
    log.Clear();
  }
}

// FixedDraw always returns the set value, so each row chooses its remark slot and height band.
TEST_F(CallOuts, RemarksByTheDrawAndTheBand) {
  struct FixedDraw final : Random {
    double value = 0;
    double Next() override { return value; }
  } draw;
  InstallRandom(&draw);
  const struct {
    int x;
    double height;
    bool landing, heavy;
    const char* wav;
  } cases[] = {
      {0, 5000, false, false, "WatchOutForOtherTraffic.wav"},
      {4, 2000, true, false, nullptr},
      {4, 3000, true, false, "WhereEmergencyLanding.wav"},
      {10, 2500, true, false, "ReminderToSetNAV1OBS.wav"},
      {10, 5000, false, false, nullptr},
      {12, 5000, false, true, nullptr},
      {20, 5000, false, false, "RStallConfigForLanding.wav"},
      {21, 5000, false, false, nullptr},
      {6399, 5000, false, false, nullptr},
  };
  for (const auto& c : cases) {
    // (x + 0.5) / 6400 lands in the middle of slot x of 6400; x = 10 gives 10.5 / 6400.
    draw.value = (c.x + 0.5) / 6400;
    Heights(c.height, c.height);
    SetLanding(c.landing);
    testsupport::SetHeavy(CurrentSnapshot(), c.heavy);
    instructor.RandomInstructorRemark(Poll());
    const auto sounds = Sounds();
    if (c.wav) {
      ASSERT_EQ(sounds.size(), 1u) << c.x;
      // "PlayPerhaps\t" is 12 characters, so the search from index 12 finds the tab after the file
      // name, and only the file name is compared.
      EXPECT_EQ(sounds[0].substr(0, sounds[0].find('\t', 12)), std::string("PlayPerhaps\t") + c.wav) << c.x;
    } else {
      EXPECT_TRUE(sounds.empty()) << c.x;
    }
  }
}

}  // namespace
}  // namespace vantorra::instructor
