/*
 * Builds each monitored poll's context from the program's state and closes the poll. The
 * constructor reads the main window's options and identifies the aircraft. It takes the previous
 * snapshot and the hidden-poll count from the run's HavePrevious flag. EndOfPoll sets that flag
 * after a poll that showed the aircraft, then carries out a restart asked for during the poll.
 */
#include "monitor/poll_run.h"

#include "form/main_form.h"
#include "form/pilot_options.h"
#include "simlink/snapshot_identity.h"
#include "monitor/fs_polling.h"

namespace vantorra {

// Boxes are tested in three ways: == 1, != 0 or > 0. A retractable-gear value of 2 sets
// retractableGear but not retractableGearTicked. For endFlightWhen, button 2 wins over button 1.
PollOptions ReadPollOptions() {
  const form::MainForm& f = form::frmMain();
  PollOptions o;
  o.loadFSXPlanOnConnect = f.chkLoadFSXPlanOnConnect.Value() == 1;
  o.autoDetectCruise = f.AutoDetectModeCruise.Value() == 1;
  o.autoDetectLanding = f.AutoDetectModeLanding.Value() == 1;
  o.monitorGroundTraffic = f.MonGT.Value() == 1;
  o.monitorAirTraffic = f.MonAT.Value() == 1;
  o.repeatAfterLanding = f.chkRepeatAfterLanding.Value() == 1;
  o.floatPlane = f.chkFloatPlane.Value() > 0;
  o.estimatedProfile = !f.optAviandraData.Value() && !f.optUserData.Value();
  o.endFlightWhen = f.EndFlightWhen(2).Value() ? 2 : f.EndFlightWhen(1).Value() ? 1 : 0;
  o.adviceWaypoints = f.AdviceWP.Value() == 1;
  o.backgroundSounds = f.chkBackgroundSounds.Value() == 1;
  o.yokePressure = f.HaveYokePressure.Value() != 0;
  o.rudderController = f.chkRudderController.Value() != 0;
  o.retractableGear = f.chkRetractableGear.Value() != 0;
  o.retractableGearTicked = f.chkRetractableGear.Value() == 1;
  o.mcpHeading = f.chkBoeing(1).Value() == 1;
  o.mcpSpeed = f.chkBoeing(2).Value() == 1;
  o.mcpAltitude = f.chkBoeing(3).Value() == 1;
  o.taxiInWindAdvice = f.WantTaxiInWindAdvice.Value() == 1;
  o.spokenTips = form::WantSpokenTips();
  o.monitorUseOfLights = f.MonitorUseOfLights.Value() == 1;
  for (int i = 0; i < static_cast<int>(o.monitorLights.size()); ++i) o.monitorLights[i] = f.MonitorLights(i).Value() == 1;
  o.monitorEngines = f.MonitorEngines.Value() == 1;
  o.adviceVorNdb = f.AdviceVORNDB.Value() == 1;
  o.heightCallOuts = !f.chkWantnoGPWS.Checked();
  o.failureNotices = f.chkInstructorNoticesFailures.Checked();
  o.autoTuneAtis = f.AutoTuneATIS.Checked();
  return o;
}

AircraftKind IdentifyAircraft(const SimSnapshot& now) {
  AircraftIdentity& identity = CurrentAircraftIdentity();
  AircraftKind kind;
  kind.boeing737 = identity.IsSupportedBoeing737(now);
  kind.cessna172 = identity.IsSupportedCessna172(now);
  kind.cessna152 = identity.IsSupportedCessna152(now);
  kind.boeing737FlagA = identity.Boeing737FlagA();
  kind.boeing737FlagB = identity.Boeing737FlagB();
  return kind;
}

// HavePrevious is set only in EndOfPoll, so the run's first poll that shows the aircraft gets
// `current` as its own previous.
const SimSnapshot& PreviousOfThisRun(const SimSnapshot& current, const SimSnapshot& previous) {
  return IsTrue(flight::Flight().monitor.HavePrevious) ? previous : current;
}

// Without a previous snapshot no hidden polls count, so OnePollApart holds in the run's first
// poll.
int PollsHiddenBeforeThisPoll(const FlightState& flight) {
  return IsTrue(flight.monitor.HavePrevious) ? flight.recent.Hidden : 0;
}

// Members initialise in declaration order, so options_ is filled before context_ takes its
// reference. Moving options_ below context_ would bind the reference to an unread struct.
PollRun::PollRun(SimSnapshot& current, const SimSnapshot& previous, approach::FlightPlanRecord& plan)
    : options_(ReadPollOptions()),
      context_{current,
               PreviousOfThisRun(current, previous),
               flight::Flight(),
               plan,
               CurrentSoundRequests(),
               CurrentInstructorCalls(),
               CurrentEvaluationCalls(),
               CurrentFlightPlanCalls(),
               options_,
               CurrentAircraftFigures,
               IdentifyAircraft(current),
               CurrentRandom(),
               flight::Flight().monitor.PollCount,
               PollsHiddenBeforeThisPoll(flight::Flight())} {}

// HavePrevious is set before any restart, and RestartPending is cleared before the disconnect and
// the Connect click, so the request is acted on once.
void PollRun::EndOfPoll() {
  auto& m = context_.flight.monitor;
  if (context_.ShowsTheAircraft()) m.HavePrevious = True;
  if (!IsTrue(m.RestartPending)) return;
  m.RestartPending = False;
  form::MainForm& f = form::frmMain();
  f.DisconnectFromFS();
  f.cmdConnect.Click();
}

}  // namespace vantorra
