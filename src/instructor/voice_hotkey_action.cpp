/*
 * Carries out the pending voice command through a table of rows, each holding a code, a condition
 * and an action. VoiceHotKeyAction finds the row for the code held in the flight state's voice
 * group, runs the action only when the row's condition holds for the current poll, and clears the
 * code whether or not the action ran. Actions queue speech on the poll's sound requests, change
 * the flight-mode flags, set or clear the playback quiet flag, or launch the airport page. The
 * traffic, plan-remainder and time-remaining answers go through the installed VoiceAnswerSources,
 * whose default forwards to the traffic monitor and the waypoint call-out functions.
 */
#include "instructor/voice_hotkey_action.h"

#include <algorithm>
#include <string>

#include "approach/airport_information.h"
#include "core/checked.h"
#include "core/format.h"
#include "core/geodesy.h"
#include "core/launch_application.h"
#include "core/text.h"
#include "core/trap.h"
#include "instructor/aircraft_identification.h"
#include "instructor/failures.h"
#include "instructor/instructor.h"
#include "instructor/sound_channels.h"
#include "instructor/speech.h"
#include "instructor/spoken_information.h"
#include "instructor/spoken_numbers.h"
#include "instructor/traffic_monitor.h"
#include "instructor/waypoint_call_outs.h"
#include "monitor/poll_context.h"
#include "platform/installed.h"
#include "simlink/aircraft_state.h"

namespace vantorra::instructor {
namespace {

// A function-local static, so the holder exists on first use; InstallVoiceAnswerSources and
// CurrentVoiceAnswerSources both go through it.
platform::Installed<VoiceAnswerSources>& Sources() {
  static platform::Installed<VoiceAnswerSources> sources;
  return sources;
}

bool OnTheGround(const PollContext& p) { return p.now.OnGround != 0; }
bool Airborne(const PollContext& p) { return p.now.OnGround == 0; }
double Height(const PollContext& p) { return p.now.RadioAltitude.ToDouble(); }
bool HasLandingRunway(const PollContext& p) { return !Trim(p.LandingRunway().Name).empty(); }
// Only whole miles count, so a remaining plan distance of 0.7 gives false.
bool PlanLeft(const PollContext& p) { return Int(p.flightPlan.PlanDistance) > 0; }

// Int drops the fraction before spelling, so 12.8 is spelled "12".
void SpellWholePart(PollContext& p, double value) { Spell(p.sound, Format(Int(value), "0", ".")); }

// The traffic monitor found a nearest element of the table.
bool Listed(const flight::NearestTraffic& nearest) {
  // This guard runs before Nearest indexes the snapshot's State and Altitude arrays.
  return nearest.Nearest != flight::kNoTrafficSlot && nearest.Nearest >= 0 && nearest.Nearest < kTrafficElements;
}

bool TrafficNearOnTheGround(const PollContext& p) {
  const flight::NearestTraffic& nearest = p.flight.traffic.Ground;
  if (!Listed(nearest)) return false;
  // Written as a negated less-than so that a NaN distance also fails.
  if (!(nearest.NearestDistance.ToDouble() < 3000)) return false;
  if (p.now.GroundTraffic.State[static_cast<size_t>(nearest.Nearest)] == 129) return false;
  // On the ground, traffic is announced only while taxiing, or in take-off mode while still slower
  // than 10. For example, take-off mode at a ground speed of 8 announces, and at 40 it stays
  // silent.
  return IsTrue(p.Mode().Taxiing) || (IsTrue(p.Mode().TakeOff) && p.now.GroundSpeed < 10);
}

bool TrafficNearInTheAir(const PollContext& p) {
  const flight::NearestTraffic& nearest = p.flight.traffic.Air;
  if (!Listed(nearest)) return false;
  const double separation = p.now.AirTraffic.Altitude[static_cast<size_t>(nearest.Nearest)].ToDouble() - p.now.Altitude;
  // The sign of the altitude difference is ignored, so traffic up to 1500 above or below
  // qualifies.
  if (!(std::abs(separation) < 1500)) return false;
  // The range grows with indicated airspeed: at 100 the limit is 30000, and at 0 no traffic can
  // qualify.
  if (!(nearest.NearestDistance.ToDouble() < 300.0 * p.now.IndicatedAirspeed)) return false;
  // Traffic is not announced below 250 radio altitude in landing or take-off mode.
  return !(Height(p) < 250 && (IsTrue(p.Mode().Landing) || IsTrue(p.Mode().TakeOff)));
}

// When no traffic qualifies, nothing is said, yet VoiceHotKeyAction still clears the command.
void Traffic(PollContext& p) {
  if (OnTheGround(p)) {
    if (TrafficNearOnTheGround(p)) CurrentVoiceAnswerSources().AnnounceGroundTraffic(p);
  } else if (TrafficNearInTheAir(p)) {
    CurrentVoiceAnswerSources().AnnounceAirTraffic(p);
  }
}

void Ils(PollContext& p) {
  const std::string& ils = p.LandingRunway().ILS;
  Say(p.sound, "Runway.wav");
  Say(p.sound, "ILSFrequencyIs.wav");
  // For example, an ILS text of "109.50" is spoken as "109", decimal, "50", taking the first three
  // and the last two characters.
  Spell(p.sound, Left(ils, 3));
  Say(p.sound, "Decimal.wav");
  Spell(p.sound, Right(ils, 2));
}

void NextWayPoint(PollContext& p) {
  const auto& plan = p.flightPlan;
  // The row's condition NextWayPointIndex > 0 is what guards this index.
  const auto& waypoint = plan.Waypoints[static_cast<size_t>(plan.NextWayPointIndex)];
  Spell(p.sound, plan.NextWayPoint);
  SpellWholePart(p, CalcDistance(p.now.Latitude, p.now.Longitude, waypoint.Latitude, waypoint.Longitude));
  Say(p.sound, "Miles.wav");
}

void VisibilityAndWind(PollContext& p) {
  p.instructor.SayVisibility(p);
  Say(p.sound, "Wind.wav");
  // Below 100 radio altitude the surface-layer wind is reported instead of the wind aloft.
  const bool low = Height(p) < 100;
  const Long speed = low ? p.now.SurfaceLayerWindSpeed : p.now.WindSpeed;
  const Long direction = low ? p.now.SurfaceLayerWindDirection : p.now.WindDirection;
  if (speed > 0) {
    // A direction of 0 is spoken as "360", and other directions are given three digits, for
    // example 45 becomes "045".
    Spell(p.sound, direction == 0 ? "360" : Format(direction, "000", "."));
    Say(p.sound, "At.wav");
    Spell(p.sound, std::to_string(speed));
  } else {
    Say(p.sound, "Calm.wav");
  }
}

void ReadyForTakeOff(PollContext& p) {
  if (Airborne(p)) {
    p.sound.DisplayFSMessage("Cannot advance flight mode.", 3);
  } else if (EnginesFiring(p.now) >= 1) {
    p.sound.DisplayFSMessage("Take Off...", 3);
    p.Mode().Taxiing = False;
    p.Mode().TakeOff = True;
  } else {
    // With no engine firing, the mode stays Taxiing and only the warning may play.
    p.sound.PlayPerhaps("TakeOffWithNoEngineRunning.wav", 6, 30, 4);
  }
}

void NextFlapSpeed(PollContext& p) {
  const double speed = MoreFlapsAt(p);
  // Speeds above 199 are spelled digit by digit, for example 210 as "2 1 0", while lower speeds
  // such as 85 are spoken as a number.
  if (speed > 199) Spell(p.sound, Format(Int(speed), "0", "."));
  else SpeakThisNumberAlways(p.sound, Int(speed));
  Say(p.sound, "Knots.wav");
}

void WeAreCruising(PollContext& p) {
  p.sound.DisplayFSMessage("Cruise...", 3);
  p.sound.PlayPerhaps("Cruise.wav", 6, 30, 4);
  // The praise may play only when FlightPPScore is 0.
  if (p.evaluation.FlightPPScore(p) == 0) p.sound.PlayPerhaps("FlightGoodSoFar.wav", 97, 30, 12);
  // The identification as it stands now, the aircraft's own monitor boxes included.
  if (Identity().IsSupportedCessna172(p.now)) p.sound.PlayPerhaps("c172\\BeginCruise.wav", 63, 30, 24);
  else if (Identity().IsSupportedCessna152(p.now)) p.sound.PlayPerhaps("c152\\BeginCruise.wav", 63, 30, 24);
  // Both TakeOff and Landing are cleared because code 121 accepts either one.
  p.Mode().TakeOff = False;
  p.Mode().Landing = False;
  p.Mode().Cruise = True;
}

// One row of kVoiceActions: act runs only when `when` returns true for the same poll.
struct VoiceAction {
  Integer code;
  bool (*when)(const PollContext&);
  void (*act)(PollContext&);
};

bool Always(const PollContext&) { return true; }

// In the order the codes are tested.
constexpr VoiceAction kVoiceActions[] = {
    {107, Always, VisibilityAndWind},
    {106, [](const PollContext& p) { return p.flightPlan.NextWayPointIndex > 0; }, NextWayPoint},
    {108, HasLandingRunway, [](PollContext& p) {
       p.instructor.WeAreLandingAtRunway(p.LandingRunway());
       RunwayLengthIs(p.sound, p.LandingRunway());
     }},
    {115, [](const PollContext& p) { return p.figures.MaxGearExtension != 0 && p.options.retractableGearTicked; },
     [](PollContext& p) {
       Say(p.sound, "maxgearextensionis.WAV");
       // MaxGearExtension is known to be nonzero here, because the row's condition requires it.
       SpeakAsANumberAlways(p.sound, p.figures.MaxGearExtension);
       Say(p.sound, "Knots.wav");
     }},
    {125, Always,
     [](PollContext& p) {
       Say(p.sound, "Groundspeedis.wav");
       // A negative ground speed leaves only the introductory WAV queued.
       if (p.now.GroundSpeed < 0) return;
       SpeakAsANumberAlways(p.sound, p.now.GroundSpeed);
       Say(p.sound, "Knots.wav");
     }},
    {113, [](const PollContext& p) { return Airborne(p) && IsTrue(p.now.HasFlaps); }, NextFlapSpeed},
    {114, Always, [](PollContext& p) { p.instructor.Nav1IsTunedTo(p); }},
    {116, Always, SayCloudCoverage},
    {126, Always, [](PollContext& p) { p.sound.PlayPerhaps("ICanHearYou.wav", 14, 1, 120); }},
    {128, Always, SimulateBirdStrike},
    {120, [](const PollContext& p) { return IsTrue(p.Mode().Cruise) && Airborne(p); },
     [](PollContext& p) {
       p.sound.DisplayFSMessage("Landing...", 3);
       p.Mode().Cruise = False;
       p.Mode().Landing = True;
       // The flight time at which Landing began is stored in the flight state's mode group.
       p.flight.mode.FlightModeStartTime = CCur(p.FlightTime());
     }},
    {121, [](const PollContext& p) { return (IsTrue(p.Mode().TakeOff) || IsTrue(p.Mode().Landing)) && Airborne(p); },
     WeAreCruising},
    {127, [](const PollContext& p) { return IsTrue(p.Mode().Landing) && Airborne(p); },
     [](PollContext& p) {
       // The go-around returns to Cruise without changing FlightModeStartTime.
       p.sound.DisplayFSMessage("Cruise...", 3);
       p.Mode().TakeOff = False;
       p.Mode().Landing = False;
       p.Mode().Cruise = True;
     }},
    {124, [](const PollContext& p) { return Left(p.flightPlan.DestinationIdent, 1) == "K"; },
     [](PollContext& p) { LaunchApplication(approach::AirportInformationAddress(p.flightPlan.DestinationIdent)); }},
    {118, Always, [](PollContext&) { Playback().QuietFlag = True; }},
    {119, Always,
     [](PollContext& p) {
       // The quiet flag is cleared before the reply is queued.
       Playback().QuietFlag = False;
       Say(p.sound, "IAmReadyToHelpWhenYouNeedMe.wav");
     }},
    {123, [](const PollContext& p) { return IsTrue(p.Mode().TakeOff) && OnTheGround(p); },
     [](PollContext& p) {
       // Going back from take-off to taxiing is allowed only on the ground.
       p.sound.DisplayFSMessage("Taxiing...", 3);
       p.Mode().TakeOff = False;
       p.Mode().Taxiing = True;
     }},
    {102, Always, [](PollContext& p) { p.sound.PlayAndPurge("Pause125ms.wav", 68, 30); }},
    {112, [](const PollContext& p) { return Airborne(p) && PlanLeft(p); },
     [](PollContext& p) { SayAlwaysHoursAndMinutes(p.sound, Int(CurrentVoiceAnswerSources().ETR(p))); }},
    {111, HasLandingRunway, [](PollContext& p) { RunwayHeading(p.sound, p.LandingRunway()); }},
    {110, PlanLeft,
     [](PollContext& p) {
       Say(p.sound, "FlightPlanLengthIs.WAV");
       SpellWholePart(p, CurrentVoiceAnswerSources().FlightplanRemainder(p));
       Say(p.sound, "Miles.wav");
     }},
    {109, [](const PollContext& p) { return IsTrue(p.Mode().Taxiing); }, ReadyForTakeOff},
    {103, Always, Traffic},
    {104, [](const PollContext& p) { return HasLandingRunway(p) && !Trim(p.LandingRunway().ILS).empty(); }, Ils},
    {101, Always,
     [](PollContext& p) {
       // On the ground the answer is "0" feet, whatever the radio altitude reads.
       Spell(p.sound, OnTheGround(p) ? "0" : Format(Int(Height(p)), "0", "."));
       Say(p.sound, "Feet.wav");
     }},
};

}  // namespace

// The default sources forward each answer to the free function of the same name.
void VoiceAnswerSources::AnnounceGroundTraffic(PollContext& p) { instructor::AnnounceGroundTraffic(p); }
void VoiceAnswerSources::AnnounceAirTraffic(PollContext& p) { instructor::AnnounceAirTraffic(p); }
double VoiceAnswerSources::FlightplanRemainder(const PollContext& p) { return instructor::FlightplanRemainder(p); }
double VoiceAnswerSources::ETR(const PollContext& p) { return instructor::ETR(p); }

void InstallVoiceAnswerSources(VoiceAnswerSources* sources) { Sources().Install(sources); }
VoiceAnswerSources& CurrentVoiceAnswerSources() { return Sources().Current(); }

void Instructor::VoiceHotKeyAction(PollContext& p) {
  Trap("VoiceHotKeyAction", [&] {
    // Held by reference, so clearing it below ends the command in the flight state itself.
    Integer& pending = p.flight.voice.VoiceCommand;
    const auto row = std::find_if(std::begin(kVoiceActions), std::end(kVoiceActions),
                                  [&](const VoiceAction& a) { return a.code == pending; });
    if (row == std::end(kVoiceActions)) return;
    // A row whose condition fails still reaches the clearing step. For example, "ready for take
    // off" said while not taxiing is dropped silently.
    if (row->when(p)) row->act(p);
    pending = 0;
  });
}

}  // namespace vantorra::instructor
