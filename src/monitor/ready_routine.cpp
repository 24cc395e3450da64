// The routine of every ready poll before the flight checks: the estimated-profile note, the
// pending voice command, the glide-path factor, a new NAV1 station, the airborne mark and the
// special transponder codes.
#include "core/text.h"
#include "core/display_messages.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"

namespace vantorra {
namespace {

void NoteEstimatedProfile(PollContext& p) {
  auto& m = p.flight.session;
  if (!p.options.estimatedProfile || p.FlightTime() < 11 || !IsTrue(m.MonitoringStarted) ||
      IsTrue(m.UnknownAircraftNoted))
    return;
  p.sound.DisplayFSMessage("UNKNOWN AIRCRAFT!! - Estimating profile...", 8);
  m.UnknownAircraftNoted = True;
}

// Between the ground and 600 ft, and taxiing at 31 kt or more, a new station is neither
// announced nor remembered.
void ReportNav1Change(PollContext& p) {
  const bool considered = p.now.RadioAltitude > Ft(600) || (p.OnGround() && p.now.GroundSpeed <= 30);
  if (!considered || p.now.Vor1Ident == p.prev.Vor1Ident || Trim(p.now.Vor1Ident).size() <= 1) return;
  if (p.aircraft.boeing737 && p.OnGround() && EnginesFiring(p.now) < 2) return;
  p.instructor.Nav1IsTunedTo(p);
}

}  // namespace

void ReadyPollRoutine(PollContext& p) {
  NoteEstimatedProfile(p);
  p.instructor.VoiceHotKeyAction(p);
  UpdateGlidePathFactor(p);
  ReportNav1Change(p);
  if (p.now.RadioAltitude > Ft(50) && !p.OnGround()) p.flight.session.HasBeenAirborne = True;
  p.instructor.ShowTransponderCode(p);
}

}  // namespace vantorra
