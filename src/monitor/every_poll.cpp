// The every-poll section, run by every monitored poll before the ready gate: the simulator's
// flight plan taken over once, the aircraft option frames, crash test 1, the ground track and
// the recent positions, the status labels and the route's point, the nearby runways, the copy
// of the flight mode, the landing runway chosen at 500 ft on approach and its course, and the
// flight's aircraft title.

#include "core/checked.h"
#include "monitor/steps.h"
#include "monitor/track_flown.h"
#include "simlink/status_labels.h"

namespace vantorra {
namespace {

void TakeOverSimulatorPlan(PollContext& p) {
  if (!p.options.loadFSXPlanOnConnect || IsTrue(p.flight.session.FSXPlanLoaded)) return;
  p.plan.LoadFSXFlightPlan("");
  p.flight.session.FSXPlanLoaded = True;  // tried once per monitoring run, whatever was found
}

// A point of the flight's route every kTrackPointInterval polls while there is room for it.
void RecordTrackPoint(PollContext& p) {
  flight::Track& track = p.flight.track;
  if (Mod(p.pollCount, flight::kTrackPointInterval) != 0 || track.Count >= flight::kMaxTrackPoints) return;
  At(track.Points, track.Count) = {p.now.Longitude, p.now.Latitude};
  track.Count = CheckedAdd<Long>(track.Count, 1);
}

void SampleGroundTrack(PollContext& p) {
  if (p.pollCount % 4 != 0) return;
  auto& m = p.flight.monitor;
  const GroundCourse track = p.CourseOverGroundFrom(m.TrackSampleLatitude, m.TrackSampleLongitude);
  m.GroundTrack = track.trueDegrees;
  m.MagneticGroundTrack = track.magneticDegrees;
  m.TrackSampleLongitude = p.now.Longitude;
  m.TrackSampleLatitude = p.now.Latitude;
}

}  // namespace

void EveryPollSection(PollContext& p) {
  TakeOverSimulatorPlan(p);
  p.instructor.Set737Options(p);
  p.instructor.SetC172Options(p);
  p.instructor.SetC152Options(p);
  CrashTest1(p);
  SampleGroundTrack(p);
  NoteRecentPosition(p.now, p.flight.recent);
  UpdateStats(p.now);
  RecordTrackPoint(p);
  if (p.pollCount % 32 == 0 || !IsTrue(p.flight.session.CloseRunwaysFilled)) RefreshCloseRunways(p);
  p.flight.mode.PreviousFlightMode = p.flight.mode.FlightMode;
  LandingRunwayChoice(p);
  FlightRecord& record = p.Record();
  if (record.Aircraft.empty()) record.Aircraft = p.now.AircraftTitle;
}

bool ReadyGate(const PollContext& p) {
  const auto& session = p.flight.session;
  return !IsTrue(p.now.ReplayActive) && !IsTrue(session.CrashDetected) && !IsTrue(p.now.Paused) &&
         !IsTrue(session.CrashedSinceConnect) && p.now.InMenuOrDialog <= 0 && p.now.NotReadyToFly <= 0;
}

}  // namespace vantorra
