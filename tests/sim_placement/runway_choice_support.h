#pragma once
// The runway the program takes as the landing runway at the poll that descends through 500 ft,
// from the polls of a final flown on the stand-in's earth, and the runways the older rules take
// from the same polls, measured beside it. Header only.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "approach/closest_runway.h"
#include "approach/runway_index.h"
#include "approach/runway_loader.h"
#include "approach/runway_line.h"
#include "core/files.h"
#include "final_paths.h"
#include "form/main_form.h"
#include "monitor/steps.h"
#include "monitor/track_flown.h"
#include "older_runway_rules.h"
#include "support/poll_parts.h"

namespace vantorra::sim::testing {

// The polls flown into the 500 ft poll: as many as the monitor keeps.
inline constexpr int kPollsFlown = flight::kRecentPolls;

inline Integer Whole(double degrees) { return static_cast<Integer>(std::lround(WrapDegrees(degrees)) % 360); }

// The rules the older builds chose by, measured beside the program's.
inline constexpr testsupport::OlderRunwayRule kOlderRules[] = {
    testsupport::OlderRunwayRule::SingleMove, testsupport::OlderRunwayRule::SevenMoveVote,
    testsupport::OlderRunwayRule::LastRound, testsupport::OlderRunwayRule::NoseAlone};
inline constexpr size_t kOlderRuleCount = std::size(kOlderRules);
inline constexpr const char* kOlderRuleNames[] = {"single move", "seven-move vote", "last round", "nose alone"};

// What each rule chose at the 500 ft poll: "ICAO NAME", or "(none)".
struct Choices {
  std::string program;
  std::array<std::string, kOlderRuleCount> older;
};

// The course flown as the monitor reads it from `polls`, the newest last; true.
inline std::optional<double> CourseReadFrom(const std::vector<PollAt>& polls) {
  flight::RecentPositions recent;
  for (const PollAt& poll : polls) {
    SimSnapshot now;
    now.Latitude = poll.at.latitudeDeg;
    now.Longitude = poll.at.longitudeDeg;
    now.TrueHeading = Whole(poll.noseDeg);
    now.ReplayActive = poll.replay ? True : False;
    NoteRecentPosition(now, recent);
  }
  const auto flown = CourseFlown(recent);
  return flown ? std::optional<double>(flown->courseDegrees) : std::nullopt;
}

inline std::string Expected(const RunwayEnd& end) { return end.icao + " " + approach::PadRunwayNumber(end.name); }

// The program's runway index read from a runway data file, and the main window the search
// writes its reasoning into, for as long as the object lives.
class RunwayChoiceHarness {
 public:
  explicit RunwayChoiceHarness(const std::string& runwayFile) {
    form::InstallForm(&window_);
    approach::RunwayLoad load;
    approach::LoadPosition at;
    approach::BuildRunwayIndex(ReadFile(runwayFile), load, nullptr, at);
    approach::Runways().Index = load.index;
  }
  ~RunwayChoiceHarness() {
    approach::CreateRunwayIndex();
    form::InstallForm(nullptr);
  }
  RunwayChoiceHarness(const RunwayChoiceHarness&) = delete;
  RunwayChoiceHarness& operator=(const RunwayChoiceHarness&) = delete;

  // What the last search wrote into txtDebug.
  std::string DebugText() const { return window_.txtDebug.Text(); }

  // The monitor's every-poll section over `polls` of a final to `end`, in Landing mode, the last
  // one descending through 500 ft (the close runways refreshed in it), the replay flag set in the
  // polls of a replay: the runway the program takes there as the landing runway, and the runways
  // the older rules take from the same polls (as the simulator gives them: they never read the
  // flag).
  Choices ChosenAt500Ft(const RunwayEnd& end, const std::vector<PollAt>& polls) {
    Monitored monitored(end);
    for (size_t i = 0; i < polls.size(); ++i) monitored.Poll(polls[i], Ft(i + 1 == polls.size() ? 495 : 520));
    Choices chosen;
    chosen.program = monitored.LandingRunway();
    for (size_t r = 0; r < kOlderRuleCount; ++r)
      chosen.older[r] = testsupport::ChosenByOlderRule(kOlderRules[r], monitored.asGiven, monitored.now);
    return chosen;
  }

  // The monitor's polls of a flight near `end` (its magnetic variation), in Landing mode.
  struct Monitored {
    explicit Monitored(const RunwayEnd& end) : variation(Whole(end.variationDeg)) {
      state.mode.FlightMode.Landing = True;
    }
    // One poll's every-poll section at `at`, `radioAltitude` above the ground; the first refreshes
    // the close runways, as does every 32nd. As in the program's poll, a replay's poll does not
    // become the previous one, and the next counts it as hidden before it.
    PollContext Poll(const PollAt& at, Currency radioAltitude) {
      if (!IsTrue(now.ReplayActive)) prev = now;
      now = SimSnapshot{};
      now.Latitude = at.at.latitudeDeg;
      now.Longitude = at.at.longitudeDeg;
      now.RadioAltitude = radioAltitude;
      // As the simulator gives it: 0 to 359, a variation west 360 less its degrees.
      now.MagneticVariation = variation;
      now.TrueHeading = Whole(at.noseDeg);
      now.MagneticHeading = Whole(static_cast<double>(now.TrueHeading - now.MagneticVariation));
      // The older rules never knew the replay flag: every poll a position flown.
      NoteRecentPosition(now, asGiven);
      now.ReplayActive = at.replay ? True : False;
      if (polls++ == 0) prev = now;
      parts.pollCount = 3200 - 16 + polls;
      PollContext p = parts.Context(now, prev, state);
      p.pollsHiddenBefore = state.recent.Hidden;
      EveryPollSection(p);
      return p;
    }
    std::string LandingRunway() const {
      const approach::RunwayEntry& landing = parts.plan.LandingRunway;
      return IsTrue(landing.IsSet) ? parts.plan.DestinationIdent + " " + landing.Name : "(none)";
    }

    Long variation;
    testsupport::PollParts parts;
    flight::FlightState state;
    flight::RecentPositions asGiven;  // the polls as the simulator gives them, the flag unread
    SimSnapshot prev, now;
    Long polls = 0;
  };

 private:
  form::MainForm window_;
};

// Runway ends found right of those tried, by the program and by each older rule.
struct Found {
  int right = 0, tried = 0;
  std::array<int, kOlderRuleCount> olderRight{};

  void Add(const Choices& chosen, const std::string& expected) {
    right += chosen.program == expected;
    for (size_t r = 0; r < kOlderRuleCount; ++r) olderRight[r] += chosen.older[r] == expected;
    ++tried;
  }
  std::string Olders() const {
    std::string text = "(";
    for (size_t r = 0; r < kOlderRuleCount; ++r) {
      text += std::string(r ? ", " : "") + kOlderRuleNames[r] + ": " + std::to_string(olderRight[r]);
    }
    return text + ")";
  }
};

}  // namespace vantorra::sim::testing
