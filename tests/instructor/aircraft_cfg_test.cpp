/*
 * Tests reading maximum range, service ceiling and fuel capacity from aircraft.cfg. ParseCFGFile
 * reads them from text and LoadCFGData from a file. The parse cases fix several rules: only
 * description and performance texts count, labels match in any case, and thousands commas are
 * dropped. The first text naming a figure supplies it, and a missing or oversized number gives 0.
 * The load tests show that a missing, unreadable or unopenable file returns false and leaves the
 * caller's figures untouched; only the unreadable cases show a box, and nothing ends the program.
 */
#include "instructor/aircraft_cfg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fault_capture.h"
#include "support/ordinary_user.h"
#include "support/resource_limit.h"
#include "support/temp_folder.h"

namespace vantorra::instructor {
namespace {

// The performance text as the simulator's own aircraft carry it: labels and values on lines of
// their own, written as "\n" inside one quoted entry, thousands with commas, two units a value.
constexpr const char* kSkyhawk =
    "[General]\r\n"
    "atc_type=CESSNA\r\n"
    "performance=\"Cruise Speed\\n124 kts     230 km/hr\\n\\nEngine\\nLycoming IO-360-L2A\\n\\n"
    "Maximum Range\\n696 nm     1,289 km\\n\\nService Ceiling\\n13,500 ft     4,117 m\\n\\n"
    "Fuel Capacity\\n56 U.S. gal     212 L\\n\"\r\n";

// In the third case, fltsim.0 gives range 100 and fltsim.1 supplies only the ceiling 9000, which
// the first text lacks; fuel stays 0.
TEST(AircraftCfg, ReadsTheThreeFiguresFromTheDescriptionTexts) {
  const struct {
    const char* name;
    std::string text;
    CfgFigures expected;
  } cases[] = {
      {"the performance text", kSkyhawk, {696, 13500, 56}},
      {"a description, labels in any case",
       "[fltsim.0]\r\ntitle=Jet\r\ndescription=\"maximum range: 2,950 nm; SERVICE CEILING 41,000 ft; fuel capacity 6875\"\r\n",
       {2950, 41000, 6875}},
      {"the first text that names a figure gives it",
       "[fltsim.0]\r\ndescription=Maximum Range 100\r\n[fltsim.1]\r\ndescription=Maximum Range 200, Service Ceiling 9000\r\n",
       {100, 9000, 0}},
      {"a label without a number after it", "[fltsim.0]\r\ndescription=Fuel Capacity unknown\r\n", {0, 0, 0}},
      {"a number too large for the figure", "[fltsim.0]\r\ndescription=Maximum Range 99999999999 nm\r\n", {0, 0, 0}},
      {"labels outside the description texts", "[General]\r\nMaximum Range=500\r\nui_type=Service Ceiling 3\r\n", {0, 0, 0}},
      {"no text at all", "", {0, 0, 0}},
  };
  // Each failure is labelled with the case name.
  for (const auto& c : cases) EXPECT_EQ(ParseCFGFile(c.text), c.expected) << c.name;
}

TEST(AircraftCfg, ReadsOnlyAFileThatExists) {
  testsupport::TempFolder folder{"vantorra-cfg"};
  testsupport::FaultCapture capture;
  CfgFigures figures{1, 2, 3};
  // Neither an empty path nor a file in a missing folder shows a box, as checked at the end.
  EXPECT_FALSE(LoadCFGData("", figures));
  EXPECT_FALSE(LoadCFGData(folder.Path("missing/aircraft.cfg"), figures));
  EXPECT_EQ(figures, (CfgFigures{1, 2, 3})) << "the figures of the last aircraft stay";
  EXPECT_TRUE(LoadCFGData(folder.Write("c172/aircraft.cfg", kSkyhawk), figures));
  EXPECT_EQ(figures, (CfgFigures{696, 13500, 56}));
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

// A file that cannot be read is named in a box and taken as a missing one: the figures of the
// last aircraft stay.
void ExpectNamedAndTakenAsMissing(const testsupport::FaultCapture& capture, const std::string& path,
                                  const std::string& reason, bool read, const CfgFigures& figures) {
  // read, figures and the box are passed in after the call, so one helper serves both the
  // permission and the descriptor causes.
  EXPECT_FALSE(read);
  EXPECT_EQ(figures, (CfgFigures{1, 2, 3}));
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "Cannot read " + path + ": " + reason +
                "\r\n\r\nThe aircraft's data are taken as for an aircraft without this file.");
  // No termination is recorded: the read error is reported without ending the program.
  EXPECT_EQ(capture.terminator.ended, 0);
}

TEST(AircraftCfg, AFileWithoutReadPermissionIsNamedAndTakenAsMissing) {
  testsupport::TempFolder folder{"vantorra-cfg"};
  testsupport::FaultCapture capture;
  const std::string path = folder.Write("c172/aircraft.cfg", kSkyhawk);
  // Removing every permission blocks reading only for an ordinary user, so the read is done as one
  // and the test is skipped when that is not possible.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  CfgFigures figures{1, 2, 3};
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  const bool read = LoadCFGData(path, figures);
  ExpectNamedAndTakenAsMissing(capture, path, "Permission denied", read, figures);
}

TEST(AircraftCfg, AFileThatCannotBeOpenedForWantOfADescriptorIsNamedAndTakenAsMissing) {
  // Skipped where kCanRunOutOfDescriptors is false.
  if (!testsupport::kCanRunOutOfDescriptors) GTEST_SKIP() << "needs free file descriptors under the sanitizers";
  testsupport::TempFolder folder{"vantorra-cfg"};
  testsupport::FaultCapture capture;
  const std::string path = folder.Write("c172/aircraft.cfg", kSkyhawk);
  CfgFigures figures{1, 2, 3};
  bool read = true;
  {
    // A limit of 3 descriptors leaves none beyond the three standard streams, so opening the file
    // fails with "Too many open files"; the block ends the limit's scope before the checks.
    testsupport::ResourceLimit noMoreFiles(RLIMIT_NOFILE, 3);
    read = LoadCFGData(path, figures);
  }
  ExpectNamedAndTakenAsMissing(capture, path, "Too many open files", read, figures);
}

}  // namespace
}  // namespace vantorra::instructor
