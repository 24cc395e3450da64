// The built program's command line: an argument it does not know is named, with the usage, on its
// errors, and it ends with status 2 before it makes anything; Qt's own options are Qt's.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "built_program.h"
#include "support/standin.h"
#include "support/temp_folder.h"

using namespace vantorra;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: vantorra [--program-folder DIR] [Qt options such as -platform NAME]\n";
// How long the program is given to refuse its command line, or to get past it and fill its
// folder: far beyond what a busy machine takes.
constexpr int kLimitMs = 60000;

TEST(CommandLine, AnArgumentItDoesNotKnowIsNamedAndEndsItWithStatus2) {
  struct Case {
    std::vector<std::string> arguments;  // after --program-folder FOLDER
    const char* message;
  };
  const Case cases[] = {
      {{"--aircraft", "b737_800"}, "unknown option: --aircraft"},
      {{"-platform", "offscreen", "--scenario"}, "unknown option: --scenario"},
      {{"-x"}, "unknown option: -x"},
      {{"b737_800"}, "unexpected argument: b737_800"},
      {{"--program-folder"}, "--program-folder needs a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    testsupport::SimFolder simFolder;
    testsupport::TempFolder home;
    std::vector<std::string> arguments = {"--program-folder", home.Path("program")};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    testsupport::BuiltProgram program(arguments, testsupport::ProgramStart().PrintingTo(home.Path("output.txt")));
    ASSERT_GT(program.pid(), 0);
    int status = 0;
    ASSERT_TRUE(testsupport::WaitFor([&] { return program.Ended(status); }, kLimitMs)) << "still running";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // Qt's own warnings about the machine (no XDG_RUNTIME_DIR) may come first.
    const std::string output = home.Read("output.txt");
    const std::string expected = "vantorra: " + std::string(c.message) + "\n" + kUsage;
    EXPECT_EQ(output.substr(output.size() - std::min(output.size(), expected.size())), expected) << output;
    EXPECT_EQ(output.find("vantorra: "), output.rfind("vantorra: ")) << output;
    EXPECT_FALSE(fs::exists(home.Path("program"))) << "the program folder was made";
  }
}

// Qt takes its options out of the command line before the program reads it, in either spelling.
TEST(CommandLine, QtsOwnOptionsStillWork) {
  testsupport::SimFolder simFolder;
  testsupport::TempFolder home;
  testsupport::BuiltProgram program({"-platform", "offscreen", "--style", "Fusion", "-reverse", "--program-folder",
                                     home.Path("program")},
                                    testsupport::ProgramStart().PrintingTo(home.Path("output.txt")));
  ASSERT_GT(program.pid(), 0);
  int status = 0;
  bool ended = false;
  ASSERT_TRUE(testsupport::WaitFor(
      [&] { return (ended = program.Ended(status)) || fs::exists(home.Path("program/text/english.txt")); }, kLimitMs));
  EXPECT_FALSE(ended) << "ended with status " << WEXITSTATUS(status) << ": " << home.Read("output.txt");
  if (!ended) program.Stop(SIGTERM, kLimitMs, status);
}

}  // namespace
