// Crashes reported by the simulator: the reaction, and the two tests of the poll, one before
// the ready gate and one at the start of the ready section.
#include "monitor/crash.h"

#include "form/main_form.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Long kWater = 2;

}  // namespace

void AutoDisconnectAfterCrash(PollContext& p) {
  if (!IsTrue(p.flight.session.MonitoringStarted)) return;
  form::MainForm& f = form::frmMain();
  f.DisconnectFromFS();
  f.txtLogBook.SetText("AUTO-Disconnection due to:\r\nCrash");
  p.evaluation.GenerateCrashReport(p);
}

void ReactToCrash(PollContext& p) {
  p.flight.session.CrashDetected = True;
  if (p.now.GroundSurfaceType == kWater) {
    p.sound.PlayAndPurge("LooksLikeYouveCrashedThePlaneInWater.wav", 0, 0);
  } else {
    p.sound.PlayAndPurge("YouCrashedThePlane1.WAV", 0, 0);
  }
  p.Record().Crashed = True;
  AutoDisconnectAfterCrash(p);
}

// Waits for more than 10 polls after this run's monitoring start; a crash flag seen before
// that meets crash test 2 at the first ready poll.
void CrashTest1(PollContext& p) {
  const auto& session = p.flight.session;
  if (IsTrue(session.CrashDetected) || !IsTrue(session.MonitoringStarted)) return;
  if (!(CCur(p.pollCount) - p.flight.monitor.MonitoringStartPoll > CCur(10))) return;
  if (IsTrue(p.now.Crashed)) ReactToCrash(p);
}

bool CrashTest2(PollContext& p) {
  if (!IsTrue(p.now.Crashed)) return false;
  ReactToCrash(p);
  return true;
}

}  // namespace vantorra
