// Spoken numbers, times and runway facts, as the chains of voice files they ask for.
#include <gtest/gtest.h>

#include <memory>

#include "approach/flight_plan.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "instructor/instructor_fixture.h"
#include "instructor/spoken_information.h"
#include "instructor/spoken_numbers.h"
#include "support/open_fake_link.h"
#include "simlink/snapshot_state.h"
#include "support/queued_writes.h"
#include "support/recording_seams.h"

namespace vantorra::instructor {
namespace {

using Chain = std::vector<std::string>;

// Clears the flight plan on both sides of each test so runway values set by one test do not reach
// the next.
class Spoken : public testsupport::InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    approach::ClearFlightPlan();
  }
  void TearDown() override {
    approach::ClearFlightPlan();
    InstructorTest::TearDown();
  }
  // What was said: whole words by file name, spelled text a character at a time.
  Chain Said() {
    Chain out;
    for (const std::string& event : log.Of("sound")) {
      const size_t tab = event.find('\t');
      const std::string call = event.substr(0, tab), arg = event.substr(tab + 1);
      if (call == "PlayStringPhoneticallyAlways") {
        for (char c : arg) out.push_back(std::string(1, c));
      } else {
        out.push_back(arg);
      }
    }
    log.Clear();
    return out;
  }
  approach::RunwayEntry& Landing() { return approach::FlightPlan().LandingRunway; }

  testsupport::SeamLog log;
  testsupport::RecordingSound sound{log};
};

// Values under 200 use word files: 45.5 gives tens "40.WAV", unit 5, then "Point.WAV" and two
// decimals "5", "0". From 200 up, the whole part is spelled digit by digit, so 1234.25 is 1, 2, 3,
// 4, point, 2, 5. A negative number starts with "minus.WAV", and 0.5 has no leading zero.
TEST_F(Spoken, NumbersBelowTwoHundredAndSpelledAbove) {
  const struct {
    double value;
    Chain said;
  } cases[] = {
      {-5, {"minus.WAV", "5"}},
      {0, {"0.WAV"}},
      {0.5, {"Point.WAV", "5", "0"}},
      {7, {"7"}},
      {13, {"13.WAV"}},
      {20.7, {"20.WAV", "Point.WAV", "7", "0"}},
      {21, {"20.WAV", "1"}},
      {45.5, {"40.WAV", "5", "Point.WAV", "5", "0"}},
      {100, {"100.WAV"}},
      {101, {"100And.WAV", "1"}},
      {120, {"100And.WAV", "20.WAV"}},
      {250, {"2", "5", "0"}},
      {1234.25, {"1", "2", "3", "4", "Point.WAV", "2", "5"}},
  };
  for (const auto& c : cases) {
    SpeakThisNumberAlways(sound, c.value);
    EXPECT_EQ(Said(), c.said) << c.value;
  }
  SpeakAsANumberAlways(sound, 199);
  EXPECT_EQ(Said(), (Chain{"100And.WAV", "90.WAV", "9"}));
  SpeakAsANumberAlways(sound, 200);
  EXPECT_EQ(Said(), (Chain{"2", "0", "0"}));
}

// 150 minutes is 2 hours and 30 minutes, and 1 takes the singular file. RelativeBearing(a, b)
// gives a - b wrapped into the range above -180 up to 180: 10 - 350 = -340 becomes 20, and 0 - 181
// becomes 179, while 180 stays 180.
TEST_F(Spoken, HoursAndMinutesAndBearings) {
  const struct {
    double minutes;
    Chain said;
  } cases[] = {
      {0, {"0.WAV", "Minutes.wav"}},
      {1, {"1", "Minute.wav"}},
      {61, {"1", "Hour.wav", "1", "Minute.wav"}},
      {150, {"2", "Hours.wav", "30.WAV", "Minutes.wav"}},
  };
  for (const auto& c : cases) {
    SayAlwaysHoursAndMinutes(sound, c.minutes);
    EXPECT_EQ(Said(), c.said) << c.minutes;
  }
  EXPECT_EQ(RelativeBearing(10, 350), 20);
  EXPECT_EQ(RelativeBearing(350, 10), -20);
  EXPECT_EQ(RelativeBearing(180, 0), 180);
  EXPECT_EQ(RelativeBearing(0, 181), 179);
}

// The leading space is skipped and a lower-case "l" is said as left. SayRunwayNameAlways leaves
// its argument unchanged and skips a "RWY " prefix. An upper-case surface names "S" plus the
// surface, "asphalt" or an unknown word says only SurfaceIs, and a blank surface says nothing.
// Heading 0 is said as 360 and 45 as 045.
TEST_F(Spoken, RunwayNameSideElevationLengthHeadingAndSurface) {
  Landing().Name = " 09l";
  Landing().Altitude = 640;
  instructor.WeAreLandingAtRunway(Landing());
  EXPECT_EQ(Said(), (Chain{"WeAreLandingAtRunway.wav", "0", "9", "left.wav", "ElevationIs.wav", "6", "4", "0", "Feet.wav"}));

  std::string name = "27";
  instructor.SayRunwayNameAlways(Poll(), name);
  EXPECT_EQ(Said(), (Chain{"runway.wav", "2", "7"}));
  EXPECT_EQ(name, "27");
  instructor.SayRunwayNameAlways(Poll(), "RWY 36C");
  EXPECT_EQ(Said(), (Chain{"runway.wav", "3", "6", "centre.wav"}));

  Landing().Length = 7200;
  Landing().SurfaceType = "ASPHALT";
  RunwayLengthIs(sound, Landing());
  EXPECT_EQ(Said(), (Chain{"RunwayLengthIs.wav", "7", "2", "0", "0", "Feet.wav", "SurfaceIs.wav", "SASPHALT.wav"}));
  for (const char* surface : {"asphalt", "UNKNOWN"}) {
    Landing().SurfaceType = surface;
    SayRunwaySurface(sound, Landing());
    EXPECT_EQ(Said(), (Chain{"SurfaceIs.wav"})) << surface;
  }
  Landing().SurfaceType = " ";
  SayRunwaySurface(sound, Landing());
  EXPECT_TRUE(Said().empty());

  for (const auto& [heading, digits] : std::vector<std::pair<Integer, Chain>>{{0, {"3", "6", "0"}}, {45, {"0", "4", "5"}}}) {
    Landing().RunwayHeading = heading;
    RunwayHeading(sound, Landing());
    Chain expected{"RunwayHeading.wav"};
    expected.insert(expected.end(), digits.begin(), digits.end());
    expected.push_back("Degrees.wav");
    EXPECT_EQ(Said(), expected);
  }
}

TEST_F(Spoken, VisibilityAndCloud) {
  const struct {
    double miles;
    Chain said;
  } visibility[] = {{1, {"VisibilityIs.wav", "VeryBad.wav"}}, {1.01, {"VisibilityIs.wav", "1", "Miles.wav"}}, {12.9, {"VisibilityIs.wav", "1", "2", "Miles.wav"}}};
  // 1 mile counts as very bad. Above that, the whole miles are spelled: 1.01 gives 1 and 12.9
  // gives 1, 2.
  for (const auto& c : visibility) {
    CurrentSnapshot().Visibility = CCur(c.miles);
    instructor.SayVisibility(Poll());
    EXPECT_EQ(Said(), c.said) << c.miles;
  }

  const struct {
    Long lowerCover, lowerBase, upperCover, upperBase;
    Chain said;
  } clouds[] = {
      {0, 0, 0, 0, {"NoSignificantCloud.wav"}},
      {3, 2500, 8, 9000, {"ScatteredClouds.wav", "20.WAV", "5", "hundred.wav", "feet.wav"}},
      {3, 2450, 0, 0, {"ScatteredClouds.wav", "20.WAV", "4", "hundred.wav", "feet.wav"}},
      {3, 2550, 0, 0, {"ScatteredClouds.wav", "20.WAV", "6", "hundred.wav", "feet.wav"}},
      {1, 3000, 0, 0, {"FewClouds.wav", "3", "thousand.wav", "feet.wav"}},
      {0, 0, 8, 12000, {"Overcast.wav", "1", "2", "0", "0", "0", "feet.wav"}},
      {9, 1000, 0, 0, {"1", "thousand.wav", "feet.wav"}},
  };
  // Layer 3 is the lower layer and layer 2 the upper. The base is said in hundreds, with halves
  // going to the even hundred: 2450 gives 24 and 2550 gives 26. Whole thousands use
  // "thousand.wav", and 12000 is spelled. Cover 9 has no cover word.
  for (const auto& c : clouds) {
    CurrentSnapshot().CloudLayer3Cover = c.lowerCover;
    CurrentSnapshot().CloudLayer3Base = c.lowerBase;
    CurrentSnapshot().CloudLayer2Cover = c.upperCover;
    CurrentSnapshot().CloudLayer2Base = c.upperBase;
    SayCloudCoverage(Poll());
    EXPECT_EQ(Said(), c.said) << c.lowerBase << " " << c.upperBase;
  }
}

TEST_F(Spoken, Nav1ByKindOfStation) {
  const struct {
    const char* ident;
    const char* name;
    Chain said;
  } cases[] = {
      {"I", "ILS/DME 09L", {}},
      {"IGRB", "ILS/DME 06", {"Nav1IsTunedTo.wav", "I", "G", "R", "B", "DME.wav", "ILS.wav", "runway.wav", "0", "6"}},
      {"GRB", "ils rwy 24R", {"Nav1IsTunedTo.wav", "G", "R", "B", "ILS.wav", "runway.wav", "2", "4", "right.wav"}},
      {"GRB", "KGRB ils/", {"Nav1IsTunedTo.wav", "G", "R", "B"}},
      {"LGB", "LOC/DME 30", {"Nav1IsTunedTo.wav", "L", "G", "B", "DME.wav", "localizer.wav", "runway.wav", "3", "0"}},
      {"GRB", "GREEN BAY", {"Nav1IsTunedTo.wav", "G", "R", "B"}},
  };
  // A one-letter ident says nothing. DME and ILS or localizer are recognised in either case, and a
  // runway is read after "rwy" or the kind. "KGRB ils/" and a plain name give only the ident.
  // Nothing is shown on screen.
  for (const auto& c : cases) {
    CurrentSnapshot().Vor1Ident = c.ident;
    CurrentSnapshot().Vor1Name = c.name;
    instructor.Nav1IsTunedTo(Poll());
    EXPECT_EQ(Said(), c.said) << c.name;
    EXPECT_EQ(log.Of("display").size(), 0u);
  }
}

TEST_F(Spoken, FlapSpeedOfTheNextNotch) {
  CurrentAircraftFigures.FlapPositions = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
  CurrentAircraftFigures.FlapSpeeds = {230, 210, 200, 190, 180, 170, 160, 150, 140, 130};
  const struct {
    Long lever;
    double speed;
  } cases[] = {{0, 230}, {255, 230}, {256, 210}, {1245, 210}, {1246, 200}, {8245, 140}, {8246, 130}};
  // Each pair marks a boundary: levers up to 255 give 230, 256 to 1245 give 210, and 8246 gives
  // the last speed, 130.
  for (const auto& c : cases) {
    CurrentSnapshot().FlapsAngle = c.lever;
    EXPECT_EQ(MoreFlapsAt(Poll()), c.speed) << c.lever;
  }
}

class SpokenAtis : public Spoken {
 protected:
  // Opens a fake link so tuning writes can be queued, and places runway 27, 5000 ft long, at 44 N
  // 88 W with an ATIS frequency of 128.25.
  void SetUp() override {
    Spoken::SetUp();
    link = std::make_unique<testsupport::OpenFakeLink>();
    ASSERT_TRUE(link->opened);
    CurrentAircraftFigures.IASStallCruise = 50;
    Landing().Name = "27";
    Landing().Length = 5000;
    Landing().latitude = 44.0;
    Landing().longitude = -88.0;
    Landing().ATISFrequency = "128.25";
  }
  void TearDown() override {
    link.reset();
    Spoken::TearDown();
  }
  // The aircraft due south of the threshold: `previous` nm, then `current` nm out.
  void FlyFromTo(double previous, double current) {
    PreviousSnapshot().Latitude = 44.0 - previous / 60.0;
    PreviousSnapshot().Longitude = -88.0;
    CurrentSnapshot().Latitude = 44.0 - current / 60.0;
    CurrentSnapshot().Longitude = -88.0;
    instructor.SpeakRunwayAndATIS(Poll());
  }
  std::unique_ptr<testsupport::OpenFakeLink> link;
};

// Moving from 13.0 to 12.8 nm says nothing, while crossing to 12.75 says the runway length and
// ATIS once. A later poll already inside says nothing again and writes nothing.
TEST_F(SpokenAtis, SaidOnceWhenTheRangeIsEnteredAndTunedWhenAsked) {
  FlyFromTo(13.0, 12.8);
  EXPECT_TRUE(Said().empty()) << "still outside";
  FlyFromTo(12.76, 12.75);
  EXPECT_EQ(Said(), (Chain{"RunwayLengthIs.wav", "5", "0", "0", "0", "Feet.wav", "ATISFrequencyIs.wav", "1", "2", "8",
                           "Decimal.wav", "2", "5"}));
  FlyFromTo(12.75, 12.7);
  EXPECT_TRUE(Said().empty()) << "already inside";
  EXPECT_TRUE(testsupport::WriteList(testsupport::QueuedWrites()).empty());

  // With auto-tune on, a fresh entry into the range adds the tuning phrase as the seventh item and
  // queues the writes listed.
  window.AutoTuneATIS.SetValue(1);
  FlyFromTo(13.0, 12.0);
  const Chain said = Said();
  ASSERT_GE(said.size(), 7u);
  EXPECT_EQ(said[6], "TuningCOM2ToATIS.wav");
  EXPECT_EQ(testsupport::WriteList(testsupport::QueuedWrites()),
            (std::vector<std::string>{"311C:37", "311D:40", "311C:37", "311D:40", "3123:4"}));

  // A blank runway name makes the entry say nothing at all.
  Landing().Name = " ";
  FlyFromTo(13.0, 12.0);
  EXPECT_TRUE(Said().empty());
}

}  // namespace
}  // namespace vantorra::instructor
