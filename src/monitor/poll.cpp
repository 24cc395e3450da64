// The poll: link, read, decode, the every-poll section, the ready gate, the ready section in
// its order, the swap of the snapshot slots (not after a replay's poll), and a restart asked for
// during the poll.
#include <string>

#include "approach/flight_plan.h"
#include "core/checked.h"
#include "core/numbers.h"
#include "core/reentry_guard.h"
#include "core/trap.h"
#include "form/main_form.h"
#include "monitor/fs_polling.h"
#include "monitor/poll_run.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"
#include "simlink/fs_connect.h"
#include "simlink/poll_image.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"

namespace vantorra {

namespace {

bool polling = false;

// Written after every monitored poll; they go with the next batch.
void QueueTrafficControlBytes() {
  for (const TrafficControlByte& control : kTrafficControlBytes) FailThis(control.offset - kFsuipcBlockOffset, control.value);
}

void FailPoll(const std::string& prefix, Long result) {
  form::MainForm& form = form::frmMain();
  form.lblFSUIPCStatus.SetCaption(prefix + At(SimLinkErrorText, result));
  Long& errors = flight::Flight().monitor.ReadErrorCount;
  errors = CheckedAdd<Long>(errors, 1);
  form.lblReadErrors.SetCaption(Str(errors));
}

// The flight-time block: checks that wait for 16 s of flight time.
void FlightTimeBlock(PollContext& p) {
  DoorCheck(p);
  Boeing737StartChecks(p);
  CessnaChecks(p);
  Boeing737SystemChecks(p);
  LightsMonitor(p);
  EngineStartUp(p);
}

// Ground polls after the touchdown handling: landing roll, flight end, take-off roll, run-up
// and taxi.
void OnGroundSection(PollContext& p) {
  StartLandingEvaluation(p);
  TakeOffAnnouncement(p);
  SteeringAfterLanding(p);
  TaxiingAnnouncement(p);
  EndFlightByOption(p);
  LandingToTaxiing(p);
  GentleTurnsCallOutsReverse(p);
  TouchAndGo(p);
  SpoilersAndTakeOffRoll(p);
  RunUpChecks(p);
  TaxiChecks(p);
}

void ReadySection(PollContext& p) {
  if (!IsTrue(p.flight.session.MonitoringStarted)) StartMonitoring(p);
  p.evaluation.CountFailureDurations(p);
  AnnounceFailures(p);
  p.instructor.BuildFailureEventList(p);
  if (CrashTest2(p)) return;

  ReadyPollRoutine(p);
  TaxiInstrumentAdvice(p);
  PreflightSuggestion(p);
  PlanLengthAnnouncement(p);
  FuelAnnouncements(p);
  if (p.FlightTime() >= 16) FlightTimeBlock(p);

  FailureLoadAndHelp(p);
  Restarts(p);
  Com2AndMixture(p);
  NoteLandingRunwayKnown(p);
  CruiseDetection(p);
  Traffic(p);
  FlightRemarks(p);
  LandingDetection(p);
  SimulationRate(p);
  LiftOff(p);
  if (p.OnGround() && p.flight.touchdown.TouchdownHandled == 1) {
    OnGroundSection(p);
    return;  // the rest of the poll is for the air and the first ground polls
  }

  InFlightServices(p);
  Boeing737FlightAdvice(p);
  DescentDuringTakeOff(p);
  LandingModeNearGround(p);
  ApproachSampling(p);
  FlightAccounting(p);
  p.instructor.AnnounceMarkers(p);
  AttitudeMonitors(p);
  LandingRunwayAnnouncement(p);
  StallWarning(p);
  ApproachGuidance(p);
  NoseAttitude(p);
  CrosswindAndFlaps(p);
  SpeedMonitors(p);
  GlideslopeAndCourse(p);
  GearAndSpeedLimits(p);
  HeightCallOuts(p);
  TouchdownHandling(p);
}

}  // namespace

void MonitorDecodedPoll() {
  PollRun run(CurrentSnapshot(), PreviousSnapshot(), approach::FlightPlan());
  PollContext& p = run.Context();
  EveryPollSection(p);
  if (ReadyGate(p)) ReadySection(p);
  // A replay's poll is not kept: the next poll is decoded over it and compared with the last one
  // that showed the aircraft.
  if (p.ShowsTheAircraft()) SwapSnapshotSlots();
  run.EndOfPoll();
}

namespace {

void Poll() {
  if (!IsTrue(LinkState().Open)) {
    CloseSimLink();
    FSConnect();
    return;
  }
  if (form::frmMain().cmdConnect.Caption() == "Connect") return;

  Long result = simlink::Okay;
  if (!QueueSimRead(kFsuipcBlockOffset, kFsuipcBlockSize, FsuipcBlock.data(), result)) {
    FailPoll("Failed Read - ", result);
    return;
  }
  QueueSimRead(kTcasBlockOffset, kTcasBlockSize, TcasBlock.data(), result);  // the traffic read is not required
  if (!ProcessSimRequests(result)) {
    FailPoll("Failed Process - ", result);
    return;
  }

  Long& count = flight::Flight().monitor.PollCount;
  count = CheckedAdd<Long>(count, 1);
  QueueTrafficControlBytes();
  ProcessFSData();
  MonitorDecodedPoll();
}

}  // namespace

void RunPoll(const std::function<void()>& poll) {
  ReentryGuard guard(polling);
  if (guard.Entered()) poll();
}

void FSPolling() {
  RunPoll([] {
    Trap("FSPolling", [] {
      Poll();
      Long& errors = flight::Flight().monitor.ReadErrorCount;
      if (errors >= kReadErrorLimit) {
        LinkState().Open = False;
        errors = 0;
      }
    });
  });
}

}  // namespace vantorra
