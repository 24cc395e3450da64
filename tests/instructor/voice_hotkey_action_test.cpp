// Carrying out the pending voice command.
#include "instructor/voice_hotkey_action.h"

#include <gtest/gtest.h>

#include <memory>

#include "approach/flight_plan.h"
#include "core/random.h"
#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "instructor/instructor_fixture.h"
#include "instructor/sound_channels.h"
#include "simlink/snapshot_state.h"
#include "support/fault_capture.h"
#include "support/open_fake_link.h"
#include "support/queued_writes.h"
#include "support/recording_seams.h"

namespace vantorra::instructor {
namespace {

using testsupport::Tabbed;

// Spelled and Said build the tab-joined requests that the recording sound seam logs for phonetic
// spelling and for playing a wav.
std::string Spelled(const std::string& text) { return Tabbed({"PlayStringPhoneticallyAlways", text}); }
std::string Said(const std::string& wav) { return Tabbed({"PlayAlways", wav}); }

// Always draws 0, so the random picks in the bird strike are the same on every run.
struct FixedDraw final : Random {
  double Next() override { return 0; }
};

// Stands in for the traffic announcements and the plan figures; it installs itself on construction
// and removes itself on destruction, and the traffic calls only log a "call" event so tests can
// see whether traffic was announced.
class ScriptedAnswers final : public VoiceAnswerSources {
 public:
  explicit ScriptedAnswers(testsupport::SeamLog& log) : log_(log) { InstallVoiceAnswerSources(this); }
  ~ScriptedAnswers() override { InstallVoiceAnswerSources(nullptr); }
  void AnnounceGroundTraffic(PollContext&) override { log_.Add("call", "AnnounceGroundTraffic"); }
  void AnnounceAirTraffic(PollContext&) override { log_.Add("call", "AnnounceAirTraffic"); }
  double FlightplanRemainder(const PollContext&) override { return remainder; }
  double ETR(const PollContext&) override { return minutes; }
  double remainder = 0, minutes = 0;

 private:
  testsupport::SeamLog& log_;
};

// The traffic monitor's finding for one table: the nearest element and its distance (ft).
void SetNearest(flight::NearestTraffic& table, Integer slot, double feet) {
  table.Nearest = slot;
  table.NearestDistance = CCur(feet);
}

class VoiceActions : public testsupport::InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    // The plan is cleared before and after each test, so plan-dependent commands start with no
    // runway, ident or plan distance.
    approach::ClearFlightPlan();
    // A zero maximum gear extension speed keeps command 115 silent unless a test sets one.
    CurrentAircraftFigures.MaxGearExtension = 0;
    Playback().QuietFlag = False;
  }
  void TearDown() override {
    approach::ClearFlightPlan();
    InstructorTest::TearDown();
  }
  // Runs one command and returns the sound requests it made.
  std::vector<std::string> Run(Integer code) {
    // Clears the log so that only this command's events are returned and checked.
    log.Clear();
    flight::Flight().voice.VoiceCommand = code;
    instructor.VoiceHotKeyAction(Poll());
    return log.Of("sound");
  }
  SimSnapshot& Now() { return CurrentSnapshot(); }
  flight::FlightModeFlags& Mode() { return flight::Flight().mode.FlightMode; }
  Integer Pending() { return flight::Flight().voice.VoiceCommand; }

  testsupport::SeamLog log;
  testsupport::RecordingSound sound{log};
  // Declared after log, which both recording members hold by reference; members are built in
  // declaration order, so log exists first.
  ScriptedAnswers answers{log};
  testsupport::FaultCapture faults;
};

TEST_F(VoiceActions, ACodeWithoutAnActionStaysPendingAndAFailedConditionIsConsumed) {
  // 122 has no action here, so it stays pending.
  EXPECT_TRUE(Run(122).empty());
  EXPECT_EQ(Pending(), 122);
  Now().OnGround = 1;
  Mode().Cruise = True;
  // 120 (prepare for landing) fails on the ground; the code is consumed and the mode is left in
  // cruise.
  EXPECT_TRUE(Run(120).empty());
  EXPECT_EQ(Pending(), 0) << "prepare for landing on the ground is consumed";
  EXPECT_TRUE(IsTrue(Mode().Cruise));
  EXPECT_FALSE(IsTrue(Mode().Landing));
}

// Below 100 ft radio altitude the surface-layer wind is read, and from 100 ft up the upper wind.
// The direction is spelled as three digits ("045"), and the last four sounds are Wind, direction,
// At and speed.
TEST_F(VoiceActions, VisibilityAndWindTakeTheSurfaceWindBelow100Feet) {
  Now().SurfaceLayerWindSpeed = 12;
  Now().SurfaceLayerWindDirection = 45;
  Now().WindSpeed = 30;
  Now().WindDirection = 270;
  const struct {
    double height;
    std::vector<std::string> wind;
  } cases[] = {
      {99, {Spelled("045"), Said("At.wav"), Spelled("12")}},
      {100, {Spelled("270"), Said("At.wav"), Spelled("30")}},
  };
  for (const auto& c : cases) {
    Now().RadioAltitude = CCur(c.height);
    const auto heard = Run(107);
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(heard.end() - 4, heard.end() - 3), std::vector<std::string>{Said("Wind.wav")});
    EXPECT_EQ(std::vector<std::string>(heard.end() - 3, heard.end()), c.wind) << c.height;
  }
}

// Direction 0 is spelled "360", and speed 0 ends the report with Calm.wav instead of a direction.
TEST_F(VoiceActions, ANorthWindIsSpelled360AndNoWindIsCalm) {
  Now().RadioAltitude = CCur(500);
  Now().WindDirection = 0;
  Now().WindSpeed = 5;
  auto heard = Run(107);
  EXPECT_EQ(std::vector<std::string>(heard.end() - 3, heard.end()),
            (std::vector<std::string>{Spelled("360"), Said("At.wav"), Spelled("5")}));
  Now().WindSpeed = 0;
  heard = Run(107);
  EXPECT_EQ(heard.back(), Said("Calm.wav"));
}

// 109 moves taxiing to take-off only on the ground with a running engine. In the air it displays
// that the mode cannot advance, and on the ground with no engine it plays a warning and stays
// taxiing.
TEST_F(VoiceActions, ReadyForTakeOffNeedsTheGroundAndARunningEngine) {
  const struct {
    const char* name;
    Long onGround;
    Boolean engineRunning;
    std::vector<std::string> displays, sounds;
    bool takeOff;
  } cases[] = {
      {"airborne", 0, True, {Tabbed({"DisplayFSMessage", "Cannot advance flight mode.", "3"})}, {}, false},
      {"no engine", 1, False, {}, {Tabbed({"PlayPerhaps", "TakeOffWithNoEngineRunning.wav", "6", "30", "4"})}, false},
      {"engine", 1, True, {Tabbed({"DisplayFSMessage", "Take Off...", "3"})}, {}, true},
  };
  for (const auto& c : cases) {
    Mode() = {};
    Mode().Taxiing = True;
    Now().OnGround = c.onGround;
    Now().EngineCount = 1;
    Now().EngineRunning1 = c.engineRunning;
    EXPECT_EQ(Run(109), c.sounds) << c.name;
    EXPECT_EQ(log.Of("display"), c.displays) << c.name;
    EXPECT_EQ(IsTrue(Mode().TakeOff), c.takeOff) << c.name;
    EXPECT_EQ(IsTrue(Mode().Taxiing), !c.takeOff) << c.name;
  }
}

// 250 kt is spelled; 140 kt is spoken as "100 and" plus "40". A speed of 0, or an unchecked
// retractable-gear box, gives nothing.
TEST_F(VoiceActions, GearExtensionSpeedIsSpokenBelow200AndSpelledAbove) {
  window.chkRetractableGear.SetValue(1);
  const struct {
    Long speed;
    std::vector<std::string> heard;
  } cases[] = {
      {250, {Said("maxgearextensionis.WAV"), Spelled("250"), Said("Knots.wav")}},
      {140, {Said("maxgearextensionis.WAV"), Said("100And.WAV"), Said("40.WAV"), Said("Knots.wav")}},
      {0, {}},
  };
  for (const auto& c : cases) {
    CurrentAircraftFigures.MaxGearExtension = c.speed;
    EXPECT_EQ(Run(115), c.heard) << c.speed;
  }
  CurrentAircraftFigures.MaxGearExtension = 140;
  window.chkRetractableGear.SetValue(0);
  EXPECT_TRUE(Run(115).empty());
}

// Radio altitude 12.7 is spelled "12"; on the ground "0" is said whatever the radio altitude
// reads.
TEST_F(VoiceActions, HeightAboveGroundIsSpelledAsItsWholePart) {
  Now().RadioAltitude = CCur(12.7);
  EXPECT_EQ(Run(101), (std::vector<std::string>{Spelled("12"), Said("Feet.wav")}));
  Now().OnGround = 1;
  EXPECT_EQ(Run(101), (std::vector<std::string>{Spelled("0"), Said("Feet.wav")}));
}

// 87 kt is said as the 80 wav plus a spelled 7; a negative speed stops after the lead-in.
TEST_F(VoiceActions, GroundSpeedIsSpokenWithItsUnit) {
  Now().GroundSpeed = 87;
  EXPECT_EQ(Run(125),
            (std::vector<std::string>{Said("Groundspeedis.wav"), Said("80.WAV"), Spelled("7"), Said("Knots.wav")}));
  Now().GroundSpeed = -1;
  EXPECT_EQ(Run(125), (std::vector<std::string>{Said("Groundspeedis.wav")}));
}

// The frequency is split at the decimal point; with one decimal, the last two characters (".5")
// are spelled as they are, and a blank frequency gives nothing.
TEST_F(VoiceActions, TheIlsFrequencyIsSpelledInTwoParts) {
  approach::FlightPlan().LandingRunway.Name = "16L";
  approach::FlightPlan().LandingRunway.ILS = "109.50";
  EXPECT_EQ(Run(104), (std::vector<std::string>{Said("Runway.wav"), Said("ILSFrequencyIs.wav"), Spelled("109"),
                                                Said("Decimal.wav"), Spelled("50")}));
  approach::FlightPlan().LandingRunway.ILS = "109.5";
  EXPECT_EQ(Run(104)[4], Spelled(".5")) << "one decimal: the last two characters as they are";
  approach::FlightPlan().LandingRunway.ILS = "  ";
  EXPECT_TRUE(Run(104).empty());
}

// Only idents beginning with K open a page; the ident is percent-encoded as one path segment, so a
// space, '#', '/', '?' and '=' cannot change the path or add a query. Dots stay as they are, and
// the command is consumed without sound.
TEST_F(VoiceActions, TheAirportPageOpensOnlyForUsIdentsWithTheIdentAsOnePathSegment) {
  const struct {
    const char* ident;
    std::vector<std::string> opened;
  } cases[] = {
      {"KSEA", {"https://www.airnav.com/airport/KSEA"}},
      {"EGLL", {}},
      {"K A#1", {"https://www.airnav.com/airport/K%20A%231"}},
      {"K../x?y=z", {"https://www.airnav.com/airport/K..%2Fx%3Fy%3Dz"}},
  };
  for (const auto& c : cases) {
    faults.shell.opened.clear();
    approach::FlightPlan().DestinationIdent = c.ident;
    EXPECT_TRUE(Run(124).empty());
    EXPECT_EQ(faults.shell.opened, c.opened) << c.ident;
    EXPECT_EQ(Pending(), 0);
  }
}

TEST_F(VoiceActions, QuietOnAndOff) {
  // 118 sets quiet silently; 119 clears it and says it is ready; 102 plays a pause that purges
  // what is queued.
  EXPECT_TRUE(Run(118).empty());
  EXPECT_TRUE(IsTrue(Playback().QuietFlag));
  EXPECT_EQ(Run(119), (std::vector<std::string>{Said("IAmReadyToHelpWhenYouNeedMe.wav")}));
  EXPECT_FALSE(IsTrue(Playback().QuietFlag));
  EXPECT_EQ(Run(102), (std::vector<std::string>{Tabbed({"PlayAndPurge", "Pause125ms.wav", "68", "30"})}));
}

TEST_F(VoiceActions, PhaseAnnouncementsChangeTheFlightMode) {
  Now().OnGround = 0;
  Mode() = {};
  Mode().Cruise = True;
  // 120 in the air moves cruise to landing and arms the mode's start time; 127 goes back to
  // cruise; 121 moves take-off to cruise with two calls; 123 on the ground moves take-off to
  // taxiing.
  Run(120);
  EXPECT_TRUE(IsTrue(Mode().Landing));
  EXPECT_FALSE(IsTrue(Mode().Cruise));
  EXPECT_NE(flight::Flight().mode.FlightModeStartTime, flight::kNotArmed);
  Run(127);
  EXPECT_TRUE(IsTrue(Mode().Cruise));
  EXPECT_FALSE(IsTrue(Mode().Landing));
  Mode() = {};
  Mode().TakeOff = True;
  EXPECT_EQ(Run(121), (std::vector<std::string>{Tabbed({"PlayPerhaps", "Cruise.wav", "6", "30", "4"}),
                                                Tabbed({"PlayPerhaps", "FlightGoodSoFar.wav", "97", "30", "12"})}));
  EXPECT_TRUE(IsTrue(Mode().Cruise));
  Now().OnGround = 1;
  Mode() = {};
  Mode().TakeOff = True;
  Run(123);
  EXPECT_TRUE(IsTrue(Mode().Taxiing));
}

// On the ground the nearest slot is announced unless its state is 129 or there is no nearest slot.
// In the air the limit is 300 × IAS, so at 100 kt 29000 ft is announced and 30000 ft is not.
TEST_F(VoiceActions, TrafficIsAnnouncedOnlyWhenItMatters) {
  Now().OnGround = 1;
  Mode() = {};
  Mode().Taxiing = True;
  SetNearest(flight::Flight().traffic.Ground, 5, 2000);
  Now().GroundTraffic.State[5] = 136;
  Run(103);
  EXPECT_EQ(log.Of("call"), std::vector<std::string>{"AnnounceGroundTraffic"});
  Now().GroundTraffic.State[5] = 129;
  Run(103);
  EXPECT_TRUE(log.Of("call").empty()) << "state 129 is passed over";
  flight::Flight().traffic.Ground = {};
  Run(103);
  EXPECT_TRUE(log.Of("call").empty()) << "no traffic";
  Now().OnGround = 0;
  Now().Altitude = 3000;
  Now().IndicatedAirspeed = 100;
  Now().RadioAltitude = CCur(3000);
  Now().AirTraffic.Altitude[7] = CCur(4000);
  SetNearest(flight::Flight().traffic.Air, 7, 29000);
  Run(103);
  EXPECT_EQ(log.Of("call"), std::vector<std::string>{"AnnounceAirTraffic"});
  SetNearest(flight::Flight().traffic.Air, 7, 30000);
  Run(103);
  EXPECT_TRUE(log.Of("call").empty()) << "farther than 300 x IAS feet";
}

TEST_F(VoiceActions, PlanAnswersNeedAPlan) {
  // Answers for 110 are given only once a plan distance is set, and 42.9 is spelled as its whole
  // part; 112 stays silent on the ground and answers in the air.
  answers.remainder = 42.9;
  answers.minutes = 75.5;
  EXPECT_TRUE(Run(110).empty());
  approach::FlightPlan().PlanDistance = 120;
  EXPECT_EQ(Run(110), (std::vector<std::string>{Said("FlightPlanLengthIs.WAV"), Spelled("42"), Said("Miles.wav")}));
  Now().OnGround = 1;
  EXPECT_TRUE(Run(112).empty());
  Now().OnGround = 0;
  EXPECT_FALSE(Run(112).empty());
}

TEST_F(VoiceActions, BirdsAheadStrikeTheAircraft) {
  // The fake link must be open for the failure writes to be queued.
  testsupport::OpenFakeLink link;
  ASSERT_TRUE(link.opened);
  FixedDraw draws;
  InstallRandom(&draws);
  Now().EngineRunning1 = True;
  Now().EngineCount = 2;
  Now().EngineFire2 = True;
  EXPECT_EQ(Run(128), (std::vector<std::string>{Tabbed({"PlayAndPurge", "EffectHardLanding.WAV", "0", "0"})}));
  // Removed before `draws` goes out of scope.
  InstallRandom(nullptr);
  EXPECT_TRUE(IsTrue(flight::Flight().failures.FuelLeak));
  const auto writes = testsupport::WriteList(testsupport::QueuedWrites());
  // The first 13 queued writes are fixed, and the 20 writes after them come from the random
  // failures.
  const std::vector<std::string> first(writes.begin(), writes.begin() + 13);
  EXPECT_EQ(first, (std::vector<std::string>{"3366:3", "0BB2:255", "0BB3:20", "0B6B:1", "07BC:0", "0BB2:0", "0BB3:16",
                                             "0BB6:0", "0BB7:24", "0BBA:0", "0BBB:24", "0B62:1", "32F8:7"}));
  EXPECT_EQ(writes.size(), 13u + 20u) << "twenty random failures follow";
}

}  // namespace
}  // namespace vantorra::instructor
