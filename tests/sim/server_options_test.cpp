// The stand-in's command line.
#include <gtest/gtest.h>

#include "options.h"

namespace vantorra::sim {
namespace {

// ParseOptions takes the switches alone, with no program name. Numbers may be written in hex
// (0x32200002), and a flag switch such as --lockstep takes no value.
TEST(ServerOptions, Switches) {
  std::string error;
  auto options = ParseOptions({"--sim-code", "7", "--fsuipc-version", "0x32200002", "--tag", "0xBEEF", "--older-peer",
                               "--slow-answer", "250", "--rewrite-headers", "--sim-dir", "/tmp/x", "--script",
                               "flight.txt", "--answer-zero", "--lockstep", "--write-log", "w.log"},
                              error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->simulatorCode, 7);
  EXPECT_EQ(options->fsuipcVersion, 0x32200002u);
  EXPECT_EQ(options->simulatorTag, 0xBEEF);
  EXPECT_TRUE(options->olderPeer);
  EXPECT_EQ(options->answerDelayMs, 250);
  EXPECT_TRUE(options->rewriteHeaders);
  EXPECT_EQ(options->simDir, "/tmp/x");
  EXPECT_EQ(options->scriptFile, "flight.txt");
  EXPECT_EQ(options->answer, AnswerMode::Zero);
  EXPECT_TRUE(options->lockstep);
  EXPECT_EQ(options->writeLog, "w.log");
  // Each later call parses only the switches it is given, and every other field keeps its default.
  EXPECT_EQ(ParseOptions({"--no-answer"}, error)->answer, AnswerMode::None);
  const auto approach = ParseOptions({"--magnetic-variation", "-12.5", "--resume-after-pause", "-1"}, error);
  ASSERT_TRUE(approach) << error;
  EXPECT_EQ(approach->magneticVariation, -12.5);
  EXPECT_EQ(approach->resumeAfterPause, -1);
  // The plan path is kept exactly as written, with its backslashes and spaces, as one argument.
  const auto plan = ParseOptions({"--flight-plan", "C:\\Plans\\KSEA to KPDX.PLN"}, error);
  ASSERT_TRUE(plan) << error;
  EXPECT_EQ(plan->flightPlan, "C:\\Plans\\KSEA to KPDX.PLN");
  EXPECT_EQ(ParseOptions({"--web-port", "8080"}, error)->webPort, 8080);
  // 4294967295, the largest 32-bit unsigned value, is accepted, while 4294967296 and -1 are
  // refused in the bad list below.
  EXPECT_EQ(ParseOptions({"--autoland-seed", "4294967295"}, error)->autolandSeed, 4294967295u);

  // An empty command line yields defaults in which magneticVariation, webPort and autolandSeed are
  // unset rather than zero.
  const auto defaults = ParseOptions({}, error);
  EXPECT_EQ(defaults->simulatorCode, 8);
  EXPECT_EQ(defaults->simulatorTag, 0xFADE);
  EXPECT_EQ(defaults->answer, AnswerMode::Normal);
  EXPECT_FALSE(defaults->lockstep);
  EXPECT_FALSE(defaults->magneticVariation);
  EXPECT_FALSE(defaults->webPort);
  EXPECT_FALSE(defaults->autolandSeed);
  EXPECT_EQ(defaults->resumeAfterPause, 5);
  EXPECT_EQ(defaults->flightPlan, "");
}

// Each line is refused for a missing value, a value that does not read, a value out of range (such
// as web port 65536), an unknown switch, or an empty value.
TEST(ServerOptions, BadCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {"--sim-code"}, {"--sim-code", "x"}, {"--sim-code", "70000"}, {"--fsuipc-version", "0x1FFFFFFFF"},
      {"--slow-answer", "-1"}, {"--frobnicate"}, {"--write-log"},
      {"--magnetic-variation", "200"}, {"--magnetic-variation", "east"}, {"--resume-after-pause", ""}, {"--flight-plan"},
      {"--web-port", "65536"}, {"--web-port"}, {"--autoland-seed"}, {"--autoland-seed", "4294967296"},
      {"--autoland-seed", "-1"},
  };
  for (const auto& args : bad) {
    std::string error;
    // The first argument names the failing case in the test output.
    EXPECT_FALSE(ParseOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace vantorra::sim
