// Tuning COM2 to the landing runway's ATIS frequency.
#include "instructor/atis.h"
#include "instructor/instructor.h"

#include <gtest/gtest.h>

#include "approach/runway_entry.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "simlink/sim_link.h"
#include "support/open_fake_link.h"
#include "support/program_state.h"
#include "support/queued_writes.h"

namespace vantorra::instructor {
namespace {

// Each test starts and ends with a reset program state, so the installed form and queued writes
// never leak between tests.
class AtisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProgramState();
    form::InstallForm(&window);
    ASSERT_TRUE(link.opened);
  }
  void TearDown() override {
    form::InstallForm(nullptr);
    testsupport::ResetProgramState();
  }
  form::MainForm window;
  testsupport::OpenFakeLink link;
};

// Every tuning queues the same pair of standby writes twice and then the 3123 write. Blanks around
// the frequency are ignored. A frequency of "0" or empty, a blank runway name, or the option off
// queues nothing.
TEST_F(AtisTest, TunesTheStandbyTwiceThenSwaps) {
  struct Case {
    const char* atis;
    const char* name;
    bool option;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {"127.25", "27", true, {"311C:37", "311D:39", "311C:37", "311D:39", "3123:4"}},
      {"118.1", "27", true, {"311C:16", "311D:24", "311C:16", "311D:24", "3123:4"}},
      {" 127.25 ", "27", true, {"311C:37", "311D:39", "311C:37", "311D:39", "3123:4"}},
      {"0", "27", true, {}},
      {"", "27", true, {}},
      {"127.25", "  ", true, {}},
      {"127.25", "27", false, {}},
  };
  // Processing the requests after each row empties the queue, so the next row's expectation sees
  // only its own writes.
  for (const Case& c : cases) {
    approach::RunwayEntry landing;
    landing.ATISFrequency = c.atis;
    landing.Name = c.name;
    window.AutoTuneATIS.SetValue(c.option ? 1 : 0);
    ProgramInstructor().SetATIS(landing);
    EXPECT_EQ(testsupport::WriteList(testsupport::QueuedWrites()), c.writes) << "'" << c.atis << "' " << c.name;
    Long result = 0;
    ProcessSimRequests(result);
  }
}

// The word written is noted, so that the monitor does not take the change for the pilot's; no
// tuning, no note.
TEST_F(AtisTest, NotesTheCom2WordItWrote) {
  // With the option off, nothing is noted and AtisCom2 keeps kNoAtisTuning. With it on, 121.9 is
  // noted as 0x2190, the four digits after the leading 1. ResetAtConnect clears the note.
  approach::RunwayEntry landing;
  landing.Name = "27";
  landing.ATISFrequency = "121.9";
  window.AutoTuneATIS.SetValue(0);
  ProgramInstructor().SetATIS(landing);
  EXPECT_EQ(flight::Flight().tuning.AtisCom2, flight::kNoAtisTuning);
  window.AutoTuneATIS.SetValue(1);
  ProgramInstructor().SetATIS(landing);
  EXPECT_EQ(flight::Flight().tuning.AtisCom2, 0x2190);
  flight::ResetAtConnect(flight::Flight());
  EXPECT_EQ(flight::Flight().tuning.AtisCom2, flight::kNoAtisTuning);
}

}  // namespace
}  // namespace vantorra::instructor
