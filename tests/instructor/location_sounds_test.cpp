// Location sounds: boxes from file names, a sound once per entry into its box.
#include "instructor/location_sounds.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/request_log.h"
#include "instructor/instructor_fixture.h"
#include "support/temp_folder.h"

namespace vantorra::instructor {
namespace {

// One minute of arc in degrees; the tables give half-widths in minutes and convert them with this.
constexpr double kMinute = 1.0 / 60;

// Each case gives a box's centre and half-width, both in degrees and minutes as the table shows;
// for "N47_30#W122_15.wav" the centre is 47 + 30/60 = 47.5 with a half-width of 2 minutes, and
// "N47#W122.wav" is a box of zero size. Lower-case letters, S and E signs and the LANDED prefix
// are accepted; an unknown hemisphere letter, a missing '#' or an empty name is refused.
TEST(LocationNames, BoxesFromTheirDigits) {
  const struct {
    const char* file;
    bool valid, landed;
    double latitude, latitudeHalfMinutes, longitude, longitudeHalfMinutes;
  } cases[] = {
      {"N47_30#W122_15.wav", true, false, 47.5, 2, -122.25, 2},
      {"N47#W122.wav", true, false, 47, 0, -122, 0},
      {"n47_30_25#w122_15_5.wav", true, false, 47 + 30.25 / 60, 0.02, -(122 + 15.5 / 60), 0.2},
      {"LANDED#N47_30_5#W122_15_5.wav", true, true, 47 + 30.5 / 60, 0.2, -(122 + 15.5 / 60), 0.2},
      {"S33_56_125#E151_10_50.wav", true, false, -(33 + 56.125 / 60), 0.002, 151 + 10.5 / 60, 0.2},
      {"N01_02_0#E003_04_0000.wav", true, false, 1 + 2.0 / 60, 0.2, 3 + 4.0 / 60, 0.2},
      {"X47_30#W122_15.wav", false, false, 0, 0, 0, 0},
      {"N47_30#Q122_15.wav", false, false, 0, 0, 0, 0},
      {"N47_30W122_15.wav", false, false, 0, 0, 0, 0},
      {"", false, false, 0, 0, 0, 0},
  };
  // For a name that is refused, only the return value is checked; the box and the landed flag are
  // not looked at.
  for (const auto& c : cases) {
    LocationSound box;
    bool landed = false;
    ASSERT_EQ(ParseLocationName(c.file, box, landed), c.valid) << c.file;
    if (!c.valid) continue;
    EXPECT_EQ(landed, c.landed) << c.file;
    // The centre is the midpoint of the bounds and the half-width is half their span, compared to
    // within 1e-12 degrees.
    EXPECT_NEAR((box.MinLatitude + box.MaxLatitude) / 2, c.latitude, 1e-12) << c.file;
    EXPECT_NEAR((box.MaxLatitude - box.MinLatitude) / 2, c.latitudeHalfMinutes * kMinute, 1e-12) << c.file;
    EXPECT_NEAR((box.MinLongitude + box.MaxLongitude) / 2, c.longitude, 1e-12) << c.file;
    EXPECT_NEAR((box.MaxLongitude - box.MinLongitude) / 2, c.longitudeHalfMinutes * kMinute, 1e-12) << c.file;
  }
}

// Points the program folder at a temporary folder so the locations folder is read from there. It
// empties the request log first so Played() sees only this test's requests, and TearDown empties
// both lists so later tests start without boxes.
class Locations_ : public testsupport::InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    ProgramFolder = home.Folder();
    Requests().Clear();
  }
  void TearDown() override {
    Locations() = {};
    InstructorTest::TearDown();
  }
  // The location sounds of a poll at the position.
  void CheckLocation(double longitude, double latitude, bool landed) {
    CurrentSnapshot().Longitude = longitude;
    CurrentSnapshot().Latitude = latitude;
    instructor.CheckLocation(Poll(), landed);
  }
  // Strips the program folder from each path and adds the priority, then clears the log, so each
  // call reports only what was requested since the last call.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const RequestRecord& r : Requests().Records())
      out.push_back(r.subject.substr(ProgramFolder.size()) + " " + std::to_string(r.priority));
    Requests().Clear();
    return out;
  }
  testsupport::TempFolder home{"vlocations"};
};

// The upper-case .WAV file, the text file and the name without '#' are all skipped; stored names
// come back upper-cased.
TEST_F(Locations_, TheFolderFillsBothListsWithLowerCaseWavOnly) {
  home.Write("locations/N47_30#W122_15.wav");
  home.Write("locations/LANDED#N47_30#W122_15.wav");
  home.Write("locations/N48_30#W122_15.WAV");
  home.Write("locations/readme.txt");
  home.Write("locations/nohash.wav");
  SetupLocations();
  ASSERT_EQ(Locations().Flight.size(), 1u);
  ASSERT_EQ(Locations().Landed.size(), 1u);
  EXPECT_EQ(Locations().Flight[0].Name, "N47_30#W122_15.WAV");
  EXPECT_EQ(Locations().Landed[0].Name, "LANDED#N47_30#W122_15.WAV");
}

// With no folder, both lists stay empty. Filling the landed list stops the reading, so the
// in-flight file is never reached.
TEST_F(Locations_, AMissingFolderAndAFullList) {
  SetupLocations();
  EXPECT_TRUE(Locations().Flight.empty());
  EXPECT_TRUE(Locations().Landed.empty());
  // 500 landed boxes fill their list: the in-flight box listed after them is not read.
  for (int i = 0; i < 501; ++i) home.Write("locations/LANDED#N" + std::to_string(100 + i) + "#E001.wav");
  home.Write("locations/N47#W122.wav");
  SetupLocations();
  EXPECT_EQ(Locations().Landed.size(), 500u);
  EXPECT_TRUE(Locations().Flight.empty());
}

// The box is centred on 47.5 with a half-width of 2 minutes, so 47.5 + 2/60 lies exactly on its
// north edge. 47.6 is 6 minutes north of the centre and so outside the box. In-flight boxes play
// at priority 120 and landed ones at 160.
TEST_F(Locations_, OncePerEntryIntoABox) {
  home.Write("locations/N47_30#W122_15.wav");
  home.Write("locations/LANDED#N47_30#W122_15.wav");
  SetupLocations();
  const double edgeLatitude = 47.5 + 2 * kMinute;
  CheckLocation(-122.25, edgeLatitude, false);  // on the edge: inside
  EXPECT_EQ(Played(), (std::vector<std::string>{"Locations\\N47_30#W122_15.WAV 120"}));
  CheckLocation(-122.25, 47.5, false);
  EXPECT_TRUE(Played().empty()) << "still inside: not again";
  CheckLocation(-122.25, 47.6, false);  // out: armed again
  CheckLocation(-122.25, 47.5, false);
  EXPECT_EQ(Played().size(), 1u);
  // Landed: the landed box is said and the in-flight box, though armed again, is not.
  CheckLocation(-122.25, 47.6, false);
  // A landed poll inside both boxes plays only the landed box, even though the in-flight box is
  // armed again.
  CheckLocation(-122.25, 47.5, true);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Locations\\LANDED#N47_30#W122_15.WAV 160"}));
  // Landed again inside: the landed box is spent, so the in-flight one speaks.
  CheckLocation(-122.25, 47.5, true);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Locations\\N47_30#W122_15.WAV 120"}));
}

}  // namespace
}  // namespace vantorra::instructor
