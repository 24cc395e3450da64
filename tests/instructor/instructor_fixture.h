#pragma once
// The instructor's tests: a main window installed, the program's state as at start (both
// snapshot slots empty, slot 0 current), the program's instructor installed in the monitor's
// seam and a recording evaluation in the evaluation's. Poll() gives the context of a poll on the two slots and the program's flight plan as the
// program builds it, made afresh at each call: the options read from the window then, the seams
// installed then.
#include <gtest/gtest.h>

#include <optional>

#include "approach/flight_plan.h"
#include "core/random.h"
#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "instructor/instructor.h"
#include "monitor/fs_polling.h"
#include "monitor/poll_run.h"
#include "simlink/snapshot_state.h"
#include "support/program_state.h"
#include "support/recording_seams.h"

namespace vantorra::testsupport {

class InstructorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&window);
    ResetProgramState();
    InstallInstructorCalls(&instructor);
  }
  void TearDown() override {
    InstallInstructorCalls(nullptr);
    ResetProgramState();
    form::InstallForm(nullptr);
  }

  PollContext& Poll() {
    options = ReadPollOptions();
    poll.emplace(PollContext{CurrentSnapshot(), PreviousSnapshot(), flight::Flight(), approach::FlightPlan(),
                             CurrentSoundRequests(), CurrentInstructorCalls(), CurrentEvaluationCalls(),
                             CurrentFlightPlanCalls(), options,
                             CurrentAircraftFigures, IdentifyAircraft(CurrentSnapshot()), CurrentRandom(), flight::Flight().monitor.PollCount});
    return *poll;
  }

  form::MainForm window;
  instructor::Instructor& instructor = instructor::ProgramInstructor();
  SeamLog evaluationLog;
  RecordingEvaluation evaluation{evaluationLog};
  PollOptions options;
  std::optional<PollContext> poll;
};

// The same, with the sound front ends recorded: Sounds() hands over the sound requests made since
// the last call (and forgets every event logged so far).
class InstructorSoundTest : public InstructorTest {
 protected:
  std::vector<std::string> Sounds() {
    auto out = log.Of("sound");
    log.Clear();
    return out;
  }

  SeamLog log;
  RecordingSound sound{log};
};

}  // namespace vantorra::testsupport
