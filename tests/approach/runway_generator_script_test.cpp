// The shipped runway-data generator (data/AVDRRwy.bat and its tools) run as the program runs it:
// /bin/sh, the batch and the simulator folder as separate arguments.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "approach/runway_line.h"
#include "support/temp_folder.h"

// Declared for posix_spawn, so the child runs with this process's environment.
extern char** environ;

namespace vantorra::approach {
namespace {

namespace fs = std::filesystem;

// Folder of the shipped batch and its tools.
const std::string kData = std::string(VANTORRA_SOURCE_DIR) + "/data/";

// Reads the file as raw bytes, so the "\r\n" endings reach the line and CRLF counts unchanged.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Runs the batch on the folder; the exit status, the standard error in errors.
int RunGenerator(const std::string& folder, std::string& errors) {
  // Each run gets its own scratch folder for standard error, which is removed with the folder.
  testsupport::TempFolder scratch{"vantorra-generator-run"};
  const std::string errorFile = scratch.Path("stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The spawn opens the file as descriptor 2 in the child, truncating it and creating it if
  // needed.
  posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The batch and the folder are separate argv entries, so no shell re-parses the folder name at
  // start; quoting it inside the batch is the script's own job.
  std::vector<std::string> args = {"/bin/sh", kData + "AVDRRwy.bat", folder};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A failed spawn, like a child killed by a signal, returns -1, which never equals a real exit
  // status.
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // The errors are read only after waitpid, so the child has finished writing them.
  errors = ReadAll(errorFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The text after the last CRLF counts as a line, so a file of N CRLF-ended lines gives N+1
// entries, the last one empty.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// A scenery list with one airport around the given runway lines.
std::string Scenery(const std::string& runways) {
  // The airport's ident, name and city, together with the 100 and the 121.50, reappear in each
  // runway line's fields 5, 17, 16, 6 and 12.
  return "; test scenery\r\nAIRPORT|XTST|Test Field|Testville|100|5|121.50\r\n" + runways;
}

// One RUNWAY line yields two lines, one per end. The second end's heading is the first's minus 180
// (355 to 175). The ILS text and the 200/0 field sit only on the end they belong to. Fields 14 and
// 15 of each line hold the other end's position.
TEST(RunwayGenerator, WritesBothEndsOfARunwayInTheRunwayDataFormat) {
  testsupport::TempFolder sim{"vantorra-generator-sim"};
  // Due north, one nautical mile less 0.12 ft: the far threshold's minute fraction carries.
  sim.Write("Scenery/airports.txt", Scenery("RUNWAY|36|18|10.0|20.0|0|6076|100|ASPHALT|110.30||200|0\r\n"));
  std::string errors;
  ASSERT_EQ(RunGenerator(sim.Folder(), errors), 0) << errors;
  EXPECT_EQ(sim.Read("AVDR2011.TXT"),
            "36|355|N10_00_0000|E020_00_0000|3|XTST.XTST|100|6076|100|110.30||ASPHALT|121.50|175|10.016666|20.000000|"
            "Testville|Test Field|200|10.000000|20.000000\r\n"
            "18|175|N10_01_0000|E020_00_0000|3|XTST.XTST|100|6076|100|||ASPHALT|121.50|355|10.000000|20.000000|"
            "Testville|Test Field|0|10.016666|20.000000\r\n");
  // Only the Scenery folder and the output file remain.
  EXPECT_EQ(sim.EntryCount(), 2u);  // no work files left behind
}

// Cases: a southern and eastern position gives S and E letters; 47.99999999 rounds up into 48
// degrees 00; a tiny negative longitude keeps W. Headings 3 and 5.4 cross north and give 358 and
// 360. Near 180 degrees east, both ends must still read back within plus or minus 180.
TEST(RunwayGenerator, HemispheresCarriesAndHeadingsAcrossNorth) {
  struct Case {
    const char* runway;
    const char* firstEnd;  // fields 0 to 3 of the first end's line
  };
  const Case cases[] = {
      {"RUNWAY|07|25|-33.9437|151.164|74|8300|148|ASPHALT|||0|0", "07|69|S33_56_6220|E151_09_8400"},
      {"RUNWAY|09|27|47.99999999|-0.0000001|90|3000|100|GRASS|||0|0", "09|85|N48_00_0000|W000_00_0000"},
      {"RUNWAY|01|19|51.5|-0.5|3|3000|100|GRASS|||0|0", "01|358|N51_30_0000|W000_30_0000"},
      {"RUNWAY|36|18|51.5|179.999|5.4|3000|100|GRASS|||0|0", "36|360|N51_30_0000|E179_59_9400"},
      {"RUNWAY|05|23|51.5|179.999|50|3000|100|GRASS|||0|0", "05|45|N51_30_0000|E179_59_9400"},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder sim{"vantorra-generator-sim"};
    sim.Write("Scenery/airports.txt", Scenery(std::string(c.runway) + "\r\n"));
    std::string errors;
    ASSERT_EQ(RunGenerator(sim.Folder(), errors), 0) << errors;
    const auto lines = Lines(sim.Read("AVDR2011.TXT"));
    // Three entries: two runway ends and the empty text after the final CRLF.
    ASSERT_EQ(lines.size(), 3u) << c.runway;
    EXPECT_EQ(lines[0].substr(0, std::string(c.firstEnd).size()), c.firstEnd) << c.runway;
    for (int i = 0; i < 2; ++i) {
      runway read;
      EXPECT_EQ(ReadIndexLine(SplitRunwayLine(lines[i]), read), LineReading::Read) << lines[i];
      EXPECT_GE(read.longitude, -180.0);
      EXPECT_LE(read.longitude, 180.0);
    }
  }
}

// Six lines are rejected: a runway before any airport, one under an airport code containing ".", a
// non-numeric latitude, one ending 32001, a short runway line and an unknown line. Only 09/27 is
// written. The upper-case scenery path shows the file is found whatever its case.
TEST(RunwayGenerator, PassesOverUnusableLinesNamingThemAndKeepsTheRest) {
  testsupport::TempFolder sim{"vantorra-generator-sim"};
  sim.Write("SCENERY/Airports.TXT",
            "RUNWAY|04|22|1|1|40|3000|100|GRASS|||0|0\r\n"  // before any airport
            "AIRPORT|X.Y|Dotted|Nowhere|0|0|\r\n"
            "RUNWAY|04|22|1|1|40|3000|100|GRASS|||0|0\r\n"  // an airport code with "."
            "AIRPORT|XTST|Test Field|Testville|100|0|\r\n"
            "RUNWAY|04|22|north|1|40|3000|100|GRASS|||0|0\r\n"
            "RUNWAY|04|22|1|1|40|3000|100|GRASS|||0|32001\r\n"
            "RUNWAY|04|22|1|1|40|3000\r\n"
            "something else\r\n"
            "RUNWAY|09|27|1|1|90|3000|100|GRASS|||0|0\r\n");
  std::string errors;
  ASSERT_EQ(RunGenerator(sim.Folder(), errors), 0) << errors;
  const auto lines = Lines(sim.Read("AVDR2011.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 5), "09|90");
  EXPECT_EQ(lines[1].substr(0, 6), "27|270");
  // The six named lines plus the final "line" after the last line break of the errors text.
  EXPECT_EQ(Lines(errors).size(), 7u) << errors;  // six named lines and the end
}

// The folder name holds a space, quotes, $(), ";" and "'". The run must treat it as one path,
// write the new file over "old", create no "pwned" file, and leave only Scenery and the data file.
TEST(RunwayGenerator, TakesAFolderWithAnyCharactersAsOneArgumentAndReplacesTheOldFile) {
  testsupport::TempFolder base{"vantorra-generator-sim"};
  const std::string folder = base.MakeFolder("FS X \"quoted\" $(touch pwned); echo 'x'");
  fs::create_directories(folder + "Scenery");
  std::ofstream(folder + "Scenery/airports.txt", std::ios::binary)
      << Scenery("RUNWAY|09|27|1|1|90|3000|100|GRASS|||0|0\r\n");
  std::ofstream(folder + "AVDR2011.TXT", std::ios::binary) << "old";
  std::string errors;
  ASSERT_EQ(RunGenerator(folder, errors), 0) << errors;
  EXPECT_EQ(Lines(ReadAll(folder + "AVDR2011.TXT")).size(), 3u);
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(base.Exists("pwned"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// The runway data file is made like any other data file: 0666 less the umask when new, and a file
// it replaces keeps its mode.
TEST(RunwayGenerator, WritesTheFileWithTheUsualModeAndKeepsAnOldFilesMode) {
  testsupport::TempFolder sim{"vantorra-generator-sim"};
  sim.Write("Scenery/airports.txt", Scenery("RUNWAY|09|27|1|1|90|3000|100|GRASS|||0|0\r\n"));
  const auto mode = [&] { return fs::status(sim.Path("AVDR2011.TXT")).permissions() & fs::perms::all; };
  // With umask 022 a new file is 0666 & ~022 = 0644: owner read and write, group and others read.
  const mode_t before = ::umask(022);
  std::string errors;
  const int made = RunGenerator(sim.Folder(), errors);
  const auto madeMode = mode();
  // The file is set to 0640 so the second run shows that a replaced file keeps its mode instead of
  // taking 0644.
  fs::permissions(sim.Path("AVDR2011.TXT"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const int replaced = RunGenerator(sim.Folder(), errors);
  ::umask(before);
  ASSERT_EQ(made, 0) << errors;
  ASSERT_EQ(replaced, 0) << errors;
  EXPECT_EQ(madeMode, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Lines(sim.Read("AVDR2011.TXT")).size(), 3u);
  EXPECT_EQ(sim.EntryCount(), 2u);  // no work files left behind
}

// A missing folder gives a non-zero exit and a "not a simulator folder" message, and creates
// nothing under the base.
TEST(RunwayGenerator, NoFolderIsAFailureAndWritesNothing) {
  testsupport::TempFolder base{"vantorra-generator-sim"};
  std::string errors;
  EXPECT_NE(RunGenerator(base.Path("missing"), errors), 0);
  EXPECT_NE(errors.find("not a simulator folder"), std::string::npos);
  EXPECT_EQ(base.EntryCount(), 0u);
}

// Every runway of the stand-in's scenery list becomes two lines the index loader takes.
TEST(RunwayGenerator, TheStandInsSceneryLoadsWithNoLineRejected) {
  testsupport::TempFolder sim{"vantorra-generator-sim"};
  const std::string scenery = ReadAll(std::string(VANTORRA_SOURCE_DIR) + "/sim/folder/Scenery/airports.txt");
  sim.Write("Scenery/airports.txt", scenery);
  size_t runways = 0;
  // Counts the lines that start with "RUNWAY|"; rfind at position 0 is a prefix test.
  for (const auto& line : Lines(scenery)) runways += line.rfind("RUNWAY|", 0) == 0;
  ASSERT_GE(runways, 20u);
  std::string errors;
  ASSERT_EQ(RunGenerator(sim.Folder(), errors), 0) << errors;
  EXPECT_EQ(errors, "");
  const std::string text = sim.Read("AVDR2011.TXT");
  const auto lines = Lines(text);
  // Two lines per runway plus the empty text after the last CRLF.
  ASSERT_EQ(lines.size(), 2 * runways + 1);
  EXPECT_EQ(lines.back(), "");
  size_t crlf = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlf;
  // As many CRLFs as lines shows that every line ends in CRLF and that no bare LF splits a line.
  EXPECT_EQ(crlf, 2 * runways);
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto fields = SplitRunwayLine(lines[i]);
    EXPECT_EQ(fields.size(), 21u) << lines[i];
    runway read;
    EXPECT_EQ(ReadIndexLine(fields, read), LineReading::Read) << lines[i];
    runway table;
    // The same fields are read by both readers: the index reader and the table reader.
    EXPECT_EQ(ReadTableLine(fields, table), LineReading::Read) << lines[i];
    // Both readings of the threshold agree to the underscore form's precision.
    EXPECT_NEAR(table.latitude, read.latitude, 1e-5) << lines[i];
    EXPECT_NEAR(table.longitude, read.longitude, 1e-5) << lines[i];
  }
}

}  // namespace
}  // namespace vantorra::approach
