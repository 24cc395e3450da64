// The approach's guidance and calls at their edges: DME marks, the glideslope needle and the
// visual glide path, the descent rate, crosswind and flaps, the go-around calls, the 500-ft mark
// and the obstacle warning; and the landing runway announced within reach of its threshold.
#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using ApproachGuidanceTable = CheckTable;

// Builds the logged line for a sound that may play: wav, id, repeat interval and priority,
// separated by tabs. For example, ("Ballooning.wav", 107, 30, 1) gives
// "PlayPerhaps\tBallooning.wav\t107\t30\t1".
std::string Perhaps(const char* wav, int id, int interval = 30, int priority = 4) {
  return std::string("PlayPerhaps\t") + wav + "\t" + std::to_string(id) + "\t" + std::to_string(interval) + "\t" +
         std::to_string(priority);
}
// Always gives the line for a sound played unconditionally; Spelt gives the line for text read out
// phonetically.
std::string Always(const char* wav) { return std::string("PlayAlways\t") + wav; }
std::string Spelt(const char* text) { return std::string("PlayStringPhoneticallyAlways\t") + text; }

// Sets the previous and current DME1 distances, so a row can describe a change from one poll to
// the next.
void Dme(CheckTable& t, double before, double now) {
  t.prev.Dme1Distance = CCur(before);
  t.now.Dme1Distance = CCur(now);
}

TEST_F(ApproachGuidanceTable, DmeDistanceMarks) {
  // A reading of 12.4 nm is spoken as "12".
  const std::vector<std::string> twelve = {Always("DMEDistanceIS.wav"), Spelt("12"), Always("Miles.wav")};
  // Each row holds a name, a setup and the expected sound lines, and the function after the rows
  // is the check under test. The rows show that 10.1 to 10.0 marks 10, while 10.0 to 9.8, a
  // reading of 1.9 nm, 500 ft and being on the ground are all silent.
  Run({
          {"0 to 12.4 at 3000 ft", [](CheckTable& t) { Dme(t, 0, 12.4); }, twelve},
          {"10.1 to 10.0", [](CheckTable& t) { Dme(t, 10.1, 10.0); },
           {Always("DMEDistanceIS.wav"), Spelt("10"), Always("Miles.wav")}},
          {"10.0 to 9.8: no mark", [](CheckTable& t) { Dme(t, 10.0, 9.8); }, {}},
          {"1.9: nothing", [](CheckTable& t) { Dme(t, 0, 1.9); }, {}},
          {"at 500 ft: nothing", [](CheckTable& t) { Dme(t, 0, 12.4); At(t.now, 500); }, {}},
          {"Boeing 737 taking off at 1500 ft: nothing",
           [](CheckTable& t) {
             // Same distance and height as the Cruise row below. Only the take-off phase separates
             // this silent case from the one that calls the mark.
             Dme(t, 0, 12.4);
             At(t.now, 1500);
             t.aircraft.boeing737 = true;
             t.TakeOff();
           },
           {}},
          {"Boeing 737 in Cruise at 1500 ft",
           [](CheckTable& t) {
             Dme(t, 0, 12.4);
             At(t.now, 1500);
             t.aircraft.boeing737 = true;
             t.Cruise();
           },
           twelve},
          {"on the ground: nothing", [](CheckTable& t) { Dme(t, 0, 12.4); t.now.OnGround = 1; }, {}},
      },
      LandingRunwayAnnouncement);
}

// Places the threshold at (0, 0), so the latitude alone sets the distance: latitude / 60 degrees
// is that many nm.
TEST_F(ApproachGuidanceTable, TheLandingRunwayIsAnnouncedOnceWithinReach) {
  auto& runway = flightPlan.LandingRunway;
  runway.Name = "28";
  runway.latitude = 0;
  runway.longitude = 0;
  // Reach: 0.3001 x (50 + 1) = 15.3 nm; one degree of latitude is 60 nm.
  prev.Latitude = 15.4 / 60;
  now.Latitude = 15.2 / 60;
  // The context is built after both latitudes are set, so the poll sees 15.4 nm to 15.2 nm, which
  // crosses the 15.3 nm reach.
  PollContext p = Context();
  LandingRunwayAnnouncement(p);
  EXPECT_EQ(seams.log.Count("WeAreLandingAtRunway"), 1);
  // A second poll still inside the reach, at 15.0 nm.
  NextPoll();
  now.Latitude = 15.0 / 60;
  PollContext next = Context();
  LandingRunwayAnnouncement(next);
  // The count stays at one, so the announcement is not repeated on the later poll.
  EXPECT_EQ(seams.log.Count("WeAreLandingAtRunway"), 1);

  // A stall speed not known sets no limit: the runway comes at 0.3001 x 1 nm. A typed "-1" gives
  // no reach at all: no announcement, no fault.
  struct Case {
    // The value typed in as the cruise stall speed. 0 means unknown and -1 is the typed "-1".
    Long stall;
    double before, after;  // nm from the threshold
    int announced;
  };
  // With stall 0 the reach is 0.3001 nm. 0.31 to 0.30 crosses it and announces. 15.4 to 0.31 stays
  // outside it because 0.31 > 0.3001. 0.30 to 0.10 starts inside, so nothing is crossed. With -1
  // even 15.4 to 0.1 is silent.
  const Case cases[] = {{0, 0.31, 0.30, 1}, {0, 15.4, 0.31, 0}, {0, 0.30, 0.10, 0}, {-1, 15.4, 0.1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stall << " kt, " << c.before << " to " << c.after << " nm");
    // Clears the log so each row counts only its own announcement.
    seams.log.Clear();
    figures.IASStallCruise = c.stall;
    prev.Latitude = c.before / 60;
    now.Latitude = c.after / 60;
    PollContext unknown = Context();
    LandingRunwayAnnouncement(unknown);
    EXPECT_EQ(seams.log.Count("WeAreLandingAtRunway"), c.announced);
  }
}

// Landing mode with a live glideslope and the two NAV1 needles as given, cast to the snapshot's
// Integer type.
void OnIls(CheckTable& t, int localizer, int glideslope) {
  t.Landing();
  t.now.Nav1GlideslopeFlag = True;
  t.now.Nav1LocalizerNeedle = static_cast<Integer>(localizer);
  t.now.Nav1GlideslopeNeedle = static_cast<Integer>(glideslope);
}

// A visual approach 3 nm out on a 3-degree glide path (288 ft per nm), `height` ft above a field
// at 1000 ft.
void Visual(CheckTable& t, Long height) {
  // The expected height is 288 ft/nm x 3 nm = 864 ft over the field, which is the figure the
  // 864-ft approach in HalfDeflectedOn uses.
  t.Landing();
  t.flightPlan.LandingRunway.DestinationAltitude = 1000;
  Flight().monitor.GlidePathFactor = 288;
  t.seams.evaluation.distance = CCur(3);
  t.now.IndicatedAltitude = 1000 + height;
}

TEST_F(ApproachGuidanceTable, CentreLineGlidePathAndDescentRate) {
  const std::string above = Perhaps("AboveGlideSlope2.wav", 49);
  const std::string below = Perhaps("BelowGlideSlope.wav", 51);
  // Needle edges: 32 is quiet and 33 calls. For the visual path the quiet band is 864 ± 225 ft:
  // 639 and 1089 are quiet, 1090 is above and 638 is below.
  Run({
          {"glideslope needle 32: nothing", [](CheckTable& t) { OnIls(t, 0, 32); }, {}},
          {"glideslope needle 33", [](CheckTable& t) { OnIls(t, 0, 33); }, {above}},
          {"above, fast with power: reduce",
           [](CheckTable& t) {
             OnIls(t, 0, 33);
             // With this throttle and random value, the expected above call switches to
             // AboveGlideSlope.wav and is followed by a throttle reduction.
             t.now.Throttle1 = 2201;
             t.random.value = 0.9;
           },
           {Perhaps("AboveGlideSlope.wav", 49), Perhaps("ReduceThrottle.wav", 50)}},
          {"below, slow without power: add",
           [](CheckTable& t) {
             OnIls(t, 0, -33);
             t.now.IndicatedAirspeed = 54;
           },
           {below, Perhaps("IncreaseThrottle2.wav", 52)}},
          {"below and slow with an engine failed: no throttle advice",
           [](CheckTable& t) {
             OnIls(t, 0, -33);
             t.now.IndicatedAirspeed = 54;
             // A failed engine drops the throttle advice but keeps the below-glideslope call.
             t.now.EngineFailMask = 1;
           },
           {below}},
          {"localiser 110: no glideslope advice", [](CheckTable& t) { OnIls(t, 110, 60); }, {}},
          {"localiser 109: lined up advice first",
           [](CheckTable& t) { OnIls(t, 109, 60); }, {Perhaps("LineUpWithTheCentreLine.wav", 47), above}},
          {"localiser -21", [](CheckTable& t) { OnIls(t, -21, 0); }, {Perhaps("GetLinedUpWithTheRunway.wav", 48)}},
          {"visual 3 nm at 639 ft: quiet", [](CheckTable& t) { Visual(t, 639); }, {}},
          {"visual 3 nm at 1089 ft: quiet", [](CheckTable& t) { Visual(t, 1089); }, {}},
          {"visual 3 nm at 1090 ft: above", [](CheckTable& t) { Visual(t, 1090); }, {above}},
          {"visual 3 nm at 638 ft: below", [](CheckTable& t) { Visual(t, 638); }, {below}},
          {"visual without a landing runway: nothing",
           [](CheckTable& t) {
             // Fixes the distance at -99999, which the row names as having no landing runway. The
             // 5000-ft height that would otherwise call is then silent.
             Visual(t, 5000);
             t.seams.evaluation.distance = CCur(-99999);
           },
           {}},
          {"visual, bearing 10 right of the course within 2 nm, descending",
           [](CheckTable& t) {
             // Bearing 270 against OBS 280 is 10 degrees off at 1.5 nm. The previous height of
             // 3010 ft against 1400 ft now makes the aircraft descending.
             Visual(t, 400);
             t.seams.evaluation.distance = CCur(1.5);
             t.seams.evaluation.bearing = CCur(270);
             t.now.Nav1Obs = 280;
             At(t.prev, 3010);
           },
           {Perhaps("LineUpWithTheCentreLine.wav", 47)}},
          {"-1100 ft/min at 300 ft: amber",
           [](CheckTable& t) {
             // At 300 ft, -1100 ft/min gives the amber call and leaves DescendingTooFast at 0,
             // while -1300 ft/min sets it to 1. At 60 ft, -1300 ft/min is silent.
             At(t.now, 300);
             t.now.VerticalSpeed = -1100;
           },
           {Perhaps("AMBERDescentTooFastDontLandGoAround.wav", 53)}, {{&FlightRecord::DescendingTooFast, 0}}},
          {"-1300 ft/min at 300 ft",
           [](CheckTable& t) {
             At(t.now, 300);
             t.now.VerticalSpeed = -1300;
           },
           {Perhaps("DescentTooFastDontLandGoAround.wav", 53)}, {{&FlightRecord::DescendingTooFast, 1}}},
          {"-1300 ft/min at 60 ft: nothing",
           [](CheckTable& t) {
             At(t.now, 60);
             t.now.VerticalSpeed = -1300;
           },
           {}},
      },
      ApproachGuidance);
}

// Puts the previous poll 10 ft higher, so the aircraft is descending onto `feet`.
void DescendingTo(CheckTable& t, long long feet) {
  CheckTable::At(t.prev, feet + 10);
  CheckTable::At(t.now, feet);
}

// At 200 ft a localiser needle of 51 calls a go-around and 50 does not. A glideslope needle of 76
// at 180 ft calls only while descending.
TEST_F(ApproachGuidanceTable, GoAroundCalls) {
  Run({
          {"localiser 51 at 200 ft",
           [](CheckTable& t) {
             t.Landing();
             DescendingTo(t, 200);
             t.now.Nav1LocalizerNeedle = 51;
           },
           {Perhaps("OffCourseGoAround.wav", 60)}},
          {"localiser 50 at 200 ft: nothing",
           [](CheckTable& t) {
             t.Landing();
             DescendingTo(t, 200);
             t.now.Nav1LocalizerNeedle = 50;
           },
           {}},
          {"glideslope 76 at 180 ft, on the localiser",
           [](CheckTable& t) {
             t.Landing();
             DescendingTo(t, 180);
             t.now.Nav1GlideslopeNeedle = 76;
           },
           {Perhaps("OvershotTheGlideslopeAbort.wav", 59)}},
          {"glideslope 76 at 180 ft, level: nothing",
           [](CheckTable& t) {
             t.Landing();
             // Both snapshots are at 180 ft, so the aircraft is level and the glideslope go-around
             // stays silent.
             t.Both([](SimSnapshot& s) { At(s, 180); });
             t.now.Nav1GlideslopeNeedle = 76;
           },
           {}},
      },
      GlideslopeAndCourse);
}

// The landing runway known, its ILS on 110.30, and NAV1 on `nav1` with both needles at half
// deflection (right of the localiser, above the glideslope), 3 nm out on the visual glide path.
void HalfDeflectedOn(CheckTable& t, const char* runwayIls, double nav1) {
  // 864 ft puts the aircraft exactly on the visual path (288 x 3). The needles at 63 are what the
  // function's comment calls half deflection.
  Visual(t, 864);
  auto& runway = t.flightPlan.LandingRunway;
  runway.IsSet = True;
  runway.Name = "28";
  runway.ILS = runwayIls;
  t.now.Nav1GlideslopeFlag = True;
  t.now.Nav1LocalizerNeedle = 63;
  t.now.Nav1GlideslopeNeedle = 63;
  t.now.Nav1Frequency = CCur(nav1);
}

// The needles are followed only when NAV1 is tuned to the runway's own ILS, or when no landing
// runway is known. On another runway's ILS the visual path is judged instead, and 864 ft is on it.
// A runway with no ILS is silent.
TEST_F(ApproachGuidanceTable, NeedlesAreFollowedOnlyOnTheLandingRunwaysOwnIls) {
  const std::vector<std::string> byTheNeedles = {Perhaps("LineUpWithTheCentreLine.wav", 47),
                                                 Perhaps("AboveGlideSlope2.wav", 49)};
  Run({
          {"on the runway's own ILS", [](CheckTable& t) { HalfDeflectedOn(t, "110.30", 110.30); }, byTheNeedles},
          {"on another runway's ILS: the visual glide path, on it",
           [](CheckTable& t) { HalfDeflectedOn(t, "110.30", 111.75); }, {}},
          {"on another runway's ILS, high on the visual glide path",
           [](CheckTable& t) {
             HalfDeflectedOn(t, "110.30", 111.75);
             // 1090 ft is the first height above the visual band (864 + 226 ft over the field).
             t.now.IndicatedAltitude = 1000 + 1090;
           },
           {Perhaps("AboveGlideSlope2.wav", 49)}},
          {"the runway has no ILS", [](CheckTable& t) { HalfDeflectedOn(t, "", 110.30); }, {}},
          {"no landing runway known yet: the needles",
           [](CheckTable& t) {
             HalfDeflectedOn(t, "110.30", 111.75);
             // With the runway unset, its ILS string no longer matters and the needles are
             // followed.
             t.flightPlan.LandingRunway.IsSet = False;
           },
           byTheNeedles},
      },
      ApproachGuidance);
  // The go-around calls at 200 ft with the localiser needle at 63 and the glideslope's at 76.
  const auto low = [](CheckTable& t) {
    // Descends to 180 ft.
    DescendingTo(t, 180);
    t.now.Nav1LocalizerNeedle = 63;
    t.now.Nav1GlideslopeNeedle = 76;
  };
  Run({
          {"go-around on the runway's own ILS",
           [&](CheckTable& t) {
             HalfDeflectedOn(t, "110.30", 110.30);
             low(t);
           },
           {Perhaps("OffCourseGoAround.wav", 60)}},
          {"no go-around on another runway's ILS",
           [&](CheckTable& t) {
             HalfDeflectedOn(t, "110.30", 111.75);
             low(t);
           },
           {}},
      },
      GlideslopeAndCourse);
}

// Landing mode, descending through 800 ft, flaps available but not set, at `knots`.
void Slow(CheckTable& t, Long knots) {
  t.Landing();
  DescendingTo(t, 800);
  t.now.HasFlaps = True;
  t.now.IndicatedAirspeed = knots;
}

TEST_F(ApproachGuidanceTable, CrosswindAndFlapsForLanding) {
  // The rows imply a flap speed of 110 kt: 105 kt is 5 kt below it, 121 kt is 10% above it (110 x
  // 1.1) and gives the amber call, and 128 kt (about 16% above) is silent.
  Run({
          {"5 kt below the flap speed, Cessna 172",
           [](CheckTable& t) {
             Slow(t, 105);
             t.aircraft.cessna172 = true;
           },
           {Perhaps("NeedFlapsForLanding.wav", 56), Perhaps("c172\\FlapsSpeed1.wav", 42, 60, 12),
            Perhaps("c172\\FlapsSpeed2.wav", 43, 60, 12)},
           {{&FlightRecord::FlapsNotSetForLanding, 1}}},
          {"10% above the flap speed, Cessna 152: amber and its reminder",
           [](CheckTable& t) {
             Slow(t, 121);
             t.aircraft.cessna152 = true;
           },
           {Perhaps("AMBERNeedFlapsForLanding.wav", 56), Perhaps("c152\\FlapsSpeed1.wav", 63, 30, 12)},
           {{&FlightRecord::FlapsNotSetForLanding, 0}}},
          {"16% above: nothing", [](CheckTable& t) { Slow(t, 128); }, {}},
          {"flaps out: nothing",
           [](CheckTable& t) {
             Slow(t, 105);
             // FlapsAngle 256 is the row's "flaps out", which clears the call.
             t.now.FlapsAngle = 256;
           },
           {}},
          {"flap speed unknown: nothing",
           [](CheckTable& t) {
             Slow(t, 105);
             // A zero first flap speed counts as unknown and silences the call.
             t.figures.FlapSpeeds[0] = 0;
           },
           {}},
          {"a crosswind exempts the approach",
           [](CheckTable& t) {
             Slow(t, 105);
             t.now.WindSpeed = 15;
             t.now.WindAngleToObs = 30;
           },
           {}},
          {"passing 600 ft with wind 15 kt from 30 right of the course",
           [](CheckTable& t) {
             t.Landing();
             // Passing from 603 to 600 ft, the crosswind angle to the OBS is read out as the three
             // digits "030".
             At(t.prev, 603);
             At(t.now, 600);
             t.now.WindSpeed = 15;
             t.now.WindAngleToObs = 30;
           },
           {Always("NAV1OBSCrosswindIsRight.wav"), Spelt("030"), Always("Degrees.wav")}},
          {"passing 450 ft with wind from the left",
           [](CheckTable& t) {
             // This row does not enter Landing mode. A wind 21 degrees left of the heading still
             // gives the left-crosswind call at 450 ft.
             At(t.prev, 451);
             At(t.now, 450);
             t.now.WindSpeed = 5;
             t.now.WindAngleToHeading = -21;
           },
           {Perhaps("YouHaveASignificantLeftCrosswind.wav", 75)}},
      },
      CrosswindAndFlaps);
}

TEST_F(ApproachGuidanceTable, TheFiveHundredFootMarkAndTheObstacleWarning) {
  struct Case {
    const char* name;
    long long before, after;
    bool armed;
  };
  // A poll from 516 ft arms both samplings at 515 and at 496 but not at 495. A poll starting at
  // 515 ft does not arm.
  const Case marks[] = {
      {"516 to 515", 516, 515, true},
      {"516 to 496", 516, 496, true},
      {"516 to 495: skipped", 516, 495, false},
      {"515 to 500: not from above", 515, 500, false},
  };
  for (const Case& c : marks) {
    SCOPED_TRACE(c.name);
    // TearDown then SetUp gives each row fresh program state and a fresh fixture.
    TearDown();
    SetUp();
    At(prev, c.before);
    At(now, c.after);
    PollContext p = Context();
    HeightCallOuts(p);
    // Arming sets both the ILS glideslope count and the visual localiser count.
    const Long expected = c.armed ? flight::kSamplingArmed : flight::kSamplingNotArmed;
    EXPECT_EQ(Flight().sampling.ILS.GlideslopeSamples, expected);
    EXPECT_EQ(Flight().sampling.Visual.LocalizerSamples, expected);
  }

  TearDown();
  SetUp();
  // Descending from 180 to 120 ft gives the too-low call, marks FlewLowOverObstacle, and runs only
  // AltitudeCallOuts.
  At(prev, 180);
  At(now, 120);
  PollContext obstacle = Context();
  HeightCallOuts(obstacle);
  EXPECT_EQ(Sounds(), std::vector<std::string>{Always("YouFlewTooLow.wav")});
  EXPECT_EQ(CurrentFlightRecord().FlewLowOverObstacle, 1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"AltitudeCallOuts"});

  TearDown();
  SetUp();
  // From 170 ft the same 120 ft gives no sound and runs CallOffLast50 as well.
  At(prev, 170);
  At(now, 120);
  PollContext last50 = Context();
  HeightCallOuts(last50);
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
  EXPECT_EQ(Calls(), (std::vector<std::string>{"AltitudeCallOuts", "CallOffLast50"}));
}

// Ballooning counts on a rise of at least 4 ft that starts below 15 ft and ends below 35 ft, in
// Landing mode only. The rows 12→15, 15→20, 10→35 and the row outside Landing mode each break one
// of these conditions.
TEST_F(ApproachGuidanceTable, BallooningIsCountedAfterTheLastFeetsCallOuts) {
  const struct {
    const char* name;
    long long before, after;
    bool landing, balloons;
  } cases[] = {
      {"12 to 16 ft in Landing mode", 12, 16, true, true},
      {"12 to 15 ft: a rise of 3 ft is not enough", 12, 15, true, false},
      {"15 to 20 ft: not from below 15 ft", 15, 20, true, false},
      {"10 to 35 ft: not up to 35 ft", 10, 35, true, false},
      {"12 to 16 ft outside Landing mode", 12, 16, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.landing) Landing();
    At(prev, c.before);
    At(now, c.after);
    PollContext p = Context();
    HeightCallOuts(p);
    EXPECT_EQ(Sounds(), c.balloons ? std::vector<std::string>{Perhaps("Ballooning.wav", 107, 30, 1)}
                                   : std::vector<std::string>{});
    EXPECT_EQ(CurrentFlightRecord().Ballooning, c.balloons ? 1 : 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AltitudeCallOuts", "CallOffLast50"}));
  }

  // The count stops at its top.
  Landing();
  // At 32767 the sound still plays but the count does not grow.
  CurrentFlightRecord().Ballooning = 32767;
  PollContext p = Context();
  HeightCallOuts(p);
  EXPECT_EQ(Sounds().back(), Perhaps("Ballooning.wav", 107, 30, 1));
  EXPECT_EQ(CurrentFlightRecord().Ballooning, 32767);
}

}  // namespace
}  // namespace vantorra
