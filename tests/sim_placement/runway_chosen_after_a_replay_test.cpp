// The landing runway chosen at 500 ft around a replay: the polls of a replay show where the
// aircraft was 20 s before, height and all, and the choice goes by the polls that show where it
// is. A final down KSFO 28R of the stand-in's list, 42 ft a poll.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "program_placement.h"
#include "runway_choice_support.h"
#include "sim/placement_support.h"

namespace vantorra::sim::testing {
namespace {

// One poll: the radio altitude it shows, and whether the simulator is replaying in it.
struct Shown {
  int radioAltitudeFt;
  bool replay;
};
constexpr bool kReplay = true;

// The polls of a final that descend through 500 ft at the sixteenth, flown on as the replay
// runs: each the index of the poll in which the runway is named, "" where none.
std::string NamedIn(const std::vector<Shown>& polls) {
  const RunwayEnd& end = Runway("KSFO", "28R");
  RunwayChoiceHarness::Monitored monitored(end);
  std::string named;
  for (size_t i = 0; i < polls.size(); ++i) {
    const double along = AlongAt500Ft(end) - 42.0 * (15 - static_cast<double>(i)) - (polls[i].replay ? 40 * 42 : 0);
    PollAt at{Travel(end.LandingThreshold(), end.courseDeg, along / kFeetPerNm), end.courseDeg, polls[i].replay};
    const int before = monitored.parts.seams.log.Count("WeAreLandingAtRunway");
    monitored.Poll(at, Ft(polls[i].radioAltitudeFt));
    if (monitored.parts.seams.log.Count("WeAreLandingAtRunway") > before) named += std::to_string(i) + " ";
  }
  EXPECT_EQ(monitored.LandingRunway(), named.empty() ? "(none)" : "KSFO 28R");
  return named;
}

// Fifteen polls above 500 ft, then `after`.
std::vector<Shown> Above500Then(const std::vector<Shown>& after) {
  std::vector<Shown> polls(15, {520, false});
  for (const Shown& poll : after) polls.push_back(poll);
  return polls;
}

class RunwayChosenAfterAReplay : public ::testing::Test {
 protected:
  void SetUp() override { harness_.emplace(ProgramRunwayFile().string()); }
  void TearDown() override { harness_.reset(); }
  std::optional<RunwayChoiceHarness> harness_;
};

TEST_F(RunwayChosenAfterAReplay, InTheFirstPollThatShowsTheAircraftBelow500Ft) {
  struct Case {
    const char* name;
    std::vector<Shown> polls;
    std::string named;
  };
  const Case cases[] = {
      {"no replay", Above500Then({{495, false}, {490, false}}), "15 "},
      {"a replay spanning 500 ft: the first poll after it", Above500Then({{620, kReplay}, {617, kReplay}, {490, false}}),
       "17 "},
      {"a replay of the 500 ft poll alone", Above500Then({{620, kReplay}, {495, false}}), "16 "},
      {"a replay begun below 500 ft is no second descent through it",
       Above500Then({{495, false}, {610, kReplay}, {607, kReplay}, {485, false}, {480, false}}), "15 "},
      {"a replay showing the aircraft below 500 ft while it is above",
       Above500Then({{495, kReplay}, {510, false}, {495, false}}), "17 "},
      {"a replay that ends above 500 ft", Above500Then({{620, kReplay}, {505, false}, {495, false}}), "17 "},
  };
  for (const Case& c : cases) EXPECT_EQ(NamedIn(c.polls), c.named) << c.name;
}

}  // namespace
}  // namespace vantorra::sim::testing
