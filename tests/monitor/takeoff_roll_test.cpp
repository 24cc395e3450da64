// The take-off on the ground: the announcement's wind words, smooth turns, the heavy aircraft's
// speed call-outs, the Boeing 737 and Cessna set-up, steering against the take-off heading and
// the rotation advice.
#include <algorithm>

#include "form/aircraft_values.h"
#include "monitor/flight_modes.h"
#include "step_fixture.h"

namespace vantorra {
namespace {

using testsupport::StepTest;

// Rolling at 40 kt in Take Off mode on a heading of 090, the touchdown handling done.
class TakeOffRoll : public StepTest {
 protected:
  // Copying the ground snapshot into prev means the first poll sees no change in speed, heading or
  // pitch unless a test makes one. TakeOffHeading equals the current heading, so steering starts
  // on course. SetMode puts both current and previous mode in Take Off, so no mode switch happens
  // in the poll.
  void SetUp() override {
    StepTest::SetUp();
    now = OnTheGround();
    now.GroundSpeed = 40;
    now.IndicatedAirspeed = 40;
    now.MagneticHeading = 90;
    prev = now;
    Flight().monitor.TakeOffHeading = 90;
    Flight().touchdown.TouchdownHandled = 1;
    SetMode(Mode(false, true, false, false));
  }
  // The three steps run in this order on one context. The announcement runs first, so anything it
  // fills in, like the 737's V-speed boxes, is already there when the roll checks read them.
  void Roll() {
    PollContext p = Context();
    TakeOffAnnouncement(p);
    GentleTurnsCallOutsReverse(p);
    SpoilersAndTakeOffRoll(p);
  }
  // The tabs around the name make only the exact clip match. "V1.wav" matches
  // "PlayPerhaps\tV1.wav\t97…" but not a foldered name such as "b737\\…".
  bool Asked(const std::string& wav) const {
    const auto sounds = Sounds();
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const std::string& s) { return s.find("\t" + wav + "\t") != std::string::npos; });
  }
};

struct SpeedCase {
  const char* name;
  bool heavy;
  Long from, to;
  std::vector<std::string> sounds;
};

TEST_F(TakeOffRoll, HeavyAircraftCallTheSpeedsAsTheyAreReached) {
  form.txtV1.SetText("140");
  form.txtVr.SetText("145");
  form.txtV2.SetText("150 kt");
  // The boxes are V1 140, Vr 145 and V2 150. 136 to 137 gives nothing while 137 to 138 calls V1,
  // so the call needs the speed above 137 (V1 less 3). The V2 box "150 kt" is read as 150 despite
  // the unit. 151 to 152 is already past V2. With the same speeds, a light aircraft hears nothing.
  const SpeedCase cases[] = {
      {"137 to 138: V1", true, 137, 138, {"PlayPerhaps\tV1.wav\t97\t30\t4"}},
      {"reaching 137 is not above V1 less 3", true, 136, 137, {}},
      {"143 to 146: rotate", true, 143, 146, {"PlayPerhaps\tRotate.wav\t98\t30\t4"}},
      {"146 to 150: V2 read from \"150 kt\"", true, 146, 150, {"PlayPerhaps\tV2.wav\t99\t30\t4"}},
      {"past V2 already", true, 151, 152, {}},
      {"light aircraft call nothing", false, 137, 138, {}},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    SetHeavy(now, c.heavy);
    prev.IndicatedAirspeed = c.from;
    now.IndicatedAirspeed = c.to;
    Roll();
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

TEST_F(TakeOffRoll, Crossing78KtCallsOnly80Knots) {
  SetHeavy(now);
  // V1 at 79 puts 78 near V1 too, yet the poll expects only the 80-knot call.
  form.txtV1.SetText("79");  // would apply as well
  prev.IndicatedAirspeed = 77;
  now.IndicatedAirspeed = 78;
  Roll();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayPerhaps\t80Kts.wav\t100\t30\t4"});
}

// The boxes are filled by the 737's V-speeds as the take-off is announced, and read in the
// same poll.
TEST_F(TakeOffRoll, VSpeedsFilledByTheAnnouncementAreReadInTheSamePoll) {
  SetHeavy(now);
  aircraft.boeing737 = true;
  now.EngineN1_1 = now.EngineN1_2 = 90;
  SetMode(Mode(true, false, false, false));
  SetPhase(CurrentMode(), Phase::TakeOff);
  // The hook fills V1 only when the announcement asks the instructor seam for V-speeds. Going from
  // 137 to 138 kt is a V1 crossing only if the roll checks read the box after that.
  seams.instructor.onVSpeeds = [this] { form.txtV1.SetText("140"); };
  prev.IndicatedAirspeed = 137;
  now.IndicatedAirspeed = 138;
  // SetMode makes both modes Taxiing and SetPhase moves only the current one to Take Off. That
  // mode switch in this poll is what lets the announcement run.
  Roll();
  EXPECT_TRUE(Asked("V1.wav"));
}

struct WindCase {
  const char* name;
  Long direction, speed;
  std::vector<std::string> words;
};

TEST_F(TakeOffRoll, TheWindIsSpeltInThreeDigits) {
  const WindCase cases[] = {
      {"from 5", 5, 12, {"PlayAlways\tWind.wav", "PlayStringPhoneticallyAlways\t005", "PlayAlways\tAt.wav",
                         "PlayStringPhoneticallyAlways\t12"}},
      {"from 0 is 360", 0, 7, {"PlayAlways\tWind.wav", "PlayStringPhoneticallyAlways\t360", "PlayAlways\tAt.wav",
                               "PlayStringPhoneticallyAlways\t7"}},
      {"calm", 270, 0, {"PlayAlways\tWind.wav", "PlayAlways\tCalm.wav"}},
  };
  for (const WindCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    SetMode(Mode(true, false, false, false));
    SetPhase(CurrentMode(), Phase::TakeOff);
    now.SurfaceLayerWindDirection = c.direction;
    now.SurfaceLayerWindSpeed = c.speed;
    PollContext p = Context();
    TakeOffAnnouncement(p);
    std::vector<std::string> sounds = Sounds();
    ASSERT_GE(sounds.size(), c.words.size());
    // The announcement plays other words first, so only its last words are compared. 5° is spelt
    // "005". 0° becomes "360". A speed of 0 gives Calm with no direction or speed.
    EXPECT_EQ(std::vector<std::string>(sounds.end() - static_cast<long>(c.words.size()), sounds.end()), c.words);
  }
}

TEST_F(TakeOffRoll, NoAnnouncementWithoutTheSwitchInThisPoll) {
  // The fixture starts with both modes already in Take Off, so this poll has no switch and
  // TakeOff.wav must not be played at all.
  Roll();
  EXPECT_FALSE(Asked("TakeOff.wav"));
  EXPECT_EQ(seams.log.Count("PlayAlways\tTakeOff.wav"), 0);
}

struct SteeringCase {
  const char* name;
  Long heading, speed;
  std::vector<std::string> sounds;
  Integer counted;
};

TEST_F(TakeOffRoll, SteeringIsJudgedAgainstTheTakeOffHeading) {
  // 6° either side gives only the amber clip with no count, while 7° off counts one. At 3 kt, even
  // 10° off is ignored. The record is reset for each case so the count shows only that case.
  const SteeringCase cases[] = {
      {"on the heading", 90, 40, {}, 0},
      {"6 off warns", 96, 40, {"PlayPerhaps\tAmberPoorTakeOffSteering.wav\t13\t30\t4"}, 0},
      {"-6 off warns", 84, 40, {"PlayPerhaps\tAmberPoorTakeOffSteering.wav\t13\t30\t4"}, 0},
      {"7 off counts", 97, 40, {"PlayPerhaps\tPoorTakeOffSteering.wav\t13\t30\t4"}, 1},
      {"below 4 kt nothing", 100, 3, {}, 0},
  };
  for (const SteeringCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    CurrentFlightRecord().PoorTakeoffSteering = 0;
    now.MagneticHeading = c.heading;
    prev.GroundSpeed = now.GroundSpeed = c.speed;
    Roll();
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(CurrentFlightRecord().PoorTakeoffSteering, c.counted);
  }
}

TEST_F(TakeOffRoll, TheBoeingsAutopilotHeadingAgainstTheTakeOffHeading) {
  aircraft.boeing737 = true;
  aircraft.boeing737FlagA = true;
  now.EngineN1_1 = now.EngineN1_2 = 90;
  now.AutopilotAltitude = 5000;
  now.AutopilotAirspeed = 160;
  // The take-off heading is 5 and the autopilot heading is 355, which is 10° across north, so the
  // Boeing is asked to set its heading for take-off.
  Flight().monitor.TakeOffHeading = 5;
  now.MagneticHeading = 5;
  now.AutopilotHeading = 355;
  Roll();
  EXPECT_TRUE(Asked("b737\\APHEADSetForTO.wav"));
  seams.log.Clear();
  // 7 is 2° from 5 and clears the warning. The empty result also shows that N1 90, altitude 5000
  // and airspeed 160 leave the other Boeing rows silent.
  now.AutopilotHeading = 7;
  Roll();
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(TakeOffRoll, TheBoeingTableRowByRow) {
  aircraft.boeing737 = true;
  aircraft.boeing737FlagA = aircraft.boeing737FlagB = true;
  seams.instructor.runningFSX = true;
  now.ElevatorTrim = -2000;
  now.EngineN1_1 = 30;
  now.EngineN1_2 = 45;
  now.ParkingBrake = True;
  now.AutopilotMaster = True;
  now.AutopilotAltitude = 1000;
  now.AutopilotHeading = 90;
  now.AutopilotAirspeed = 139;
  now.ApuRunning = True;
  prev.GroundSpeed = 5;
  now.GroundSpeed = 6;
  pollCount = 36;
  Roll();
  // Each Boeing row is given a reason to speak at once, and the expected list fixes their order as
  // well as their ids, intervals and priorities. The yaw damper row also puts up its text.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{
                          "PlayPerhaps\tb737\\TakeOffTrim.wav\t91\t30\t16",
                          "PlayPerhaps\tb737\\N1SpoolTo40ThenBrakesOff.wav\t79\t60\t4",
                          "PlayPerhaps\tb737\\APOff.wav\t76\t30\t16",
                          "PlayPerhaps\tb737\\APALTSetForTO.wav\t52\t30\t16",
                          "PlayPerhaps\tb737\\APIASSetForTO.wav\t38\t30\t16",
                          "PlayPerhaps\tb737\\YawDamperOn.wav\t89\t30\t16",
                          "PlayPerhaps\tb737\\APUOff.wav\t88\t30\t16",
                          "PlayPerhaps\tb737\\TakeOffThrottle.wav\t9\t30\t4",
                      }));
  EXPECT_EQ(Displays(), std::vector<std::string>{
                            "DisplayOnlyThisTextFSMessage\tYaw damper is OFF. You need to press Ctrl D to turn ON.\t5"});
}

TEST_F(TakeOffRoll, CessnaRowsTakeTheTypesFolder) {
  // 2816 against a first notch of 2570 gives the too-much-flaps clip. 2815 in the next roll stays
  // silent, so the limit falls between them.
  figures.FlapPositions[1] = 2570;
  now.FlapsAngle = 2816;
  now.AutopilotMaster = True;
  prev.GroundSpeed = 10;
  now.GroundSpeed = 11;
  aircraft.cessna152 = true;
  Roll();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlayPerhaps\tc152\\TakeOffFlapsTooMuch.wav\t63\t30\t4",
                                                "PlayPerhaps\tc152\\RotationSpeed.wav\t81\t30\t4"}));
  seams.log.Clear();
  // With both Cessna flags set, the 172's folder is used. With the autopilot on, its autopilot-off
  // clip replaces the flaps clip.
  aircraft.cessna172 = true;  // the 172 is asked first
  now.FlapsAngle = 2815;
  Roll();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlayPerhaps\tc172\\APOff.wav\t63\t30\t4",
                                                "PlayPerhaps\tc172\\RotationSpeed.wav\t81\t30\t4"}));
  seams.log.Clear();
  // Without a known first notch, even 5000 raises nothing. The autopilot is off and the ground
  // speed is held, so the roll expects no sound at all.
  figures.FlapPositions[1] = 0;  // no first notch known: no limit
  now.FlapsAngle = 5000;
  now.AutopilotMaster = False;
  prev.GroundSpeed = now.GroundSpeed;
  Roll();
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

struct RotationCase {
  const char* name;
  Long stall;
  const char* vr;
  Long ias;
  Long pitchRise;
  std::vector<std::string> sounds;
  Integer late;
};

TEST_F(TakeOffRoll, RotationAdviceAboveTheStallSpeed) {
  // With a stall of 50, 58 kt is above 1.15 x 50 = 57.5, so the advice plays and LateRotation
  // counts one. 53 kt is above 1.05 x 50 = 52.5 and gets amber without a count, even with a pitch
  // rise of 1. With 60, 63 kt is exactly 1.05 x 60 and gives nothing. A rise of 2, a given Vr or
  // an unknown stall speed silences it.
  const RotationCase cases[] = {
      {"above 1.15 x stall", 50, "", 58, 0, {"PlayPerhaps\tOKLetsRotate.wav\t109\t30\t4"}, 1},
      {"above 1.05 x stall", 50, "", 53, 1, {"PlayPerhaps\tAmberOKLetsRotate.wav\t106\t30\t4"}, 0},
      {"at 1.05 x stall", 60, "", 63, 0, {}, 0},
      {"the nose rising by 2", 50, "", 58, 2, {}, 0},
      {"a rotation speed given", 50, "65", 58, 0, {}, 0},
      {"stall speed unknown", 0, "", 100, 0, {}, 0},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    CurrentFlightRecord().LateRotation = 0;
    figures.IASStallCruise = c.stall;
    form.txtVr.SetText(c.vr);
    prev.IndicatedAirspeed = now.IndicatedAirspeed = c.ias;
    // The pitch rise is measured from prev to now within one poll.
    now.Pitch = prev.Pitch + c.pitchRise;
    Roll();
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(CurrentFlightRecord().LateRotation, c.late);
  }
}

TEST_F(TakeOffRoll, TurnsBrakesSpoilersAndReverse) {
  struct Case {
    const char* name;
    void (*set)(SimSnapshot& now, SimSnapshot& prev);
    std::vector<std::string> sounds;
  };
  // 121 at 11 kt warns in either direction, 120 gets amber, and 10 kt is too slow to judge. Losing
  // 2 kt (42 to 40) on the brakes warns, while losing 5 kt without brakes does not. One spoiler is
  // ignored but both ask to retract. Reverse throttle in a light aircraft is silent.
  const Case cases[] = {
      {"ball 121 at 11 kt", [](SimSnapshot& n, SimSnapshot& p) { p.GroundSpeed = n.GroundSpeed = 11; n.TurnCoordinatorBall = -121; },
       {"PlayPerhaps\tGentleTurnsOnGround.wav\t8\t30\t4"}},
      {"ball 120", [](SimSnapshot& n, SimSnapshot&) { n.TurnCoordinatorBall = 120; },
       {"PlayPerhaps\tAmberGentleTurnsOnGround.wav\t8\t30\t4"}},
      {"ball 121 at 10 kt", [](SimSnapshot& n, SimSnapshot& p) { p.GroundSpeed = n.GroundSpeed = 10; n.TurnCoordinatorBall = 121; }, {}},
      {"braking 2 kt", [](SimSnapshot& n, SimSnapshot& p) { p.GroundSpeed = 42; n.BrakesApplied = True; },
       {"PlayPerhaps\tWhyBrakeDuringTakeOff.wav\t12\t30\t4"}},
      {"slowing without brakes", [](SimSnapshot&, SimSnapshot& p) { p.GroundSpeed = 45; }, {}},
      {"one spoiler out", [](SimSnapshot& n, SimSnapshot&) { n.LeftSpoilerDeployed = True; }, {}},
      {"both spoilers out", [](SimSnapshot& n, SimSnapshot&) { n.LeftSpoilerDeployed = n.RightSpoilerDeployed = True; },
       {"PlayPerhaps\tRetractSpoilers.wav\t13\t30\t4"}},
      {"reverse, light", [](SimSnapshot& n, SimSnapshot&) { n.Throttle1 = 60001; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    now = OnTheGround();
    now.GroundSpeed = now.IndicatedAirspeed = 40;
    now.MagneticHeading = 90;
    prev = now;
    c.set(now, prev);
    Roll();
    EXPECT_EQ(Sounds(), c.sounds);
  }
  // The record is not reset in the loop, so these totals show that only the 121-at-11 kt turn and
  // the braking row counted.
  EXPECT_EQ(CurrentFlightRecord().RoughTurnsOnGround, 1);
  EXPECT_EQ(CurrentFlightRecord().BrakingDuringTakeoff, 1);
  seams.log.Clear();
  // Heavy, in Landing mode, at 56 kt with reverse throttle, the roll asks for reverse thrust off.
  SetHeavy(now);
  SetMode(Mode(false, false, false, true));
  now.Throttle1 = 60001;
  now.GroundSpeed = 56;
  Roll();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayPerhaps\tReverseThrustOffPlease.wav\t100\t30\t4"});
}

}  // namespace
}  // namespace vantorra
