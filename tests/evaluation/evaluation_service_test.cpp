/*
 * Drives the program's flight-end evaluation through the call table installed with
 * InstallEvaluationCalls, reaching each call the way the monitor reaches it. The fixture points
 * the pilot file at a temporary Scenarios folder, resets the global program state, and installs,
 * then removes, the form and the call table. Sounds and instructor output go to recording seams.
 * Each Poll() builds a PollRun over the current and previous snapshot slots and the loaded flight
 * plan.
 */
#include "evaluation/evaluation_service.h"

#include <gtest/gtest.h>

#include <memory>

#include "approach/flight_plan.h"
#include "core/sim_clock.h"
#include "core/text.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "monitor/poll_run.h"
#include "simlink/snapshot_state.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/recording_seams.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

// The program's evaluation behind the monitor's seam, on a poll of the snapshot slots as the
// program builds it, the loaded plan and the main window.
class FlightEndServices : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&form);
    folder.MakeFolder("Scenarios");
    form.lblCurrentPilotFile.SetTag(folder.Path("Scenarios/Pilot.SCN"));
    form.txtPilotName.SetText("Joe");
    testsupport::ResetProgramState();
    CurrentSnapshot().AircraftTitle = "Cessna 172";
    CurrentSnapshot().OnGround = 1;
    InstallEvaluationCalls(&ProgramEvaluation());
  }
  void TearDown() override {
    // Undone in reverse so later tests find no installed calls, no plan and no form.
    InstallEvaluationCalls(nullptr);
    testsupport::ResetProgramState();
    approach::ClearFlightPlan();
    form::InstallForm(nullptr);
  }
  // The context of a poll on the slots as they are now.
  PollContext& Poll() {
    // Replacing run destroys the previous PollRun, so a context from an earlier Poll() must not be
    // kept.
    run = std::make_unique<PollRun>(CurrentSnapshot(), PreviousSnapshot(), approach::FlightPlan());
    return run->Context();
  }

  testsupport::TempFolder folder;
  form::MainForm form;
  testsupport::FaultCapture faults;
  testsupport::SeamLog log;
  testsupport::RecordingSound sound{log};
  testsupport::SeamLog instructorLog;
  testsupport::RecordingInstructor instructor{instructorLog};
  std::unique_ptr<PollRun> run;
};

TEST_F(FlightEndServices, AFlightEndedThroughTheSeamIsLogged) {
  flight::FlightState& f = flight::Flight();
  // A completed 120 s flight ended through the seam moves the flight number to 2 and sets taxiing.
  // It writes a second data line of 109 tab-separated fields and puts a flight score on the log
  // page.
  CurrentRecord(f).FlightDuration = 120;
  CurrentRecord(f).CompleteFlight = True;
  CurrentEvaluationCalls().EndFlight(Poll());
  EXPECT_EQ(f.scores.FlightNumber, 2);
  EXPECT_EQ(f.mode.FlightMode.Taxiing, True);
  const auto lines = Split(folder.Read("Scenarios/Pilot.dat"), "\r\n");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Split(lines[1], "\t").size(), 109u);
  EXPECT_NE(folder.Read("Scenarios/Pilot.htm").find("Flight Score:"), std::string::npos);
  EXPECT_EQ(log.Of("sound").front(), "PlayAlways\tGoodFlight.wav") << "sounds go through the monitor's seam";
}

TEST_F(FlightEndServices, TheLandingIsJudgedAndSpokenThroughTheSeams) {
  flight::FlightState& f = flight::Flight();
  CurrentRecord(f).FlightDuration = 120;
  f.session.MonitoringStarted = True;
  f.touchdown.TouchdownSnapshots[0].Visibility = CCur(10);
  CurrentEvaluationCalls().LandingComputeAndSpeak(Poll(), {});
  EXPECT_GT(CurrentRecord(f).LandingRating, 0);
  const auto sounds = log.Of("sound");
  ASSERT_GE(sounds.size(), 3u);
  // The rating announcement is expected tenth from the end, followed by the spoken number.
  EXPECT_EQ(sounds[sounds.size() - 10], "PlayAlways\tIRateYourLandingAt.WAV");
  EXPECT_EQ(sounds[sounds.size() - 9].rfind("SpeakThisNumberAlways\t", 0), 0u);
  EXPECT_EQ(form.txtLogBook.Tag(), f.reports.LandingReport);
}

TEST_F(FlightEndServices, FailuresAreCountedInTheCurrentRecord) {
  CurrentSnapshot().FailVacuum = True;
  CurrentEvaluationCalls().CountFailureDurations(Poll());
  CurrentEvaluationCalls().CountFailureDurations(Poll());
  // Two polls with the vacuum failed give 2 ticks in row 15.
  EXPECT_EQ(CurrentRecord(flight::Flight()).FailureTicks[15], CCur(2));
}

TEST_F(FlightEndServices, TheLandingRunwayOfTheLoadedPlan) {
  // With no landing runway set in the plan, the distance is -99999.
  EXPECT_EQ(CurrentEvaluationCalls().DistanceAirportWithoutILSCheck(Poll()), CCur(-99999));
  approach::RunwayEntry& rw = approach::FlightPlan().LandingRunway;
  rw.IsSet = True;
  // The runway point lies 1/60 degree of latitude, one nautical mile, from the aircraft at zero
  // latitude, so both the distance and the recorded DistanceFromNumbers come out near 1.
  rw.latitude = 1.0 / 60;
  rw.EndPointLatitude = 2.0 / 60;
  EXPECT_NEAR(CurrentEvaluationCalls().DistanceAirportWithoutILSCheck(Poll()).ToDouble(), 1, 0.01);
  CurrentEvaluationCalls().LandAirportWithoutILSCheck(Poll());
  EXPECT_NEAR(CurrentRecord(flight::Flight()).DistanceFromNumbers, 1, 0.01);
}

}  // namespace
}  // namespace vantorra
