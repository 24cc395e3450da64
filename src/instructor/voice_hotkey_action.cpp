#include "instructor/voice_hotkey_action.h"

#include <algorithm>
#include <string>

#include "approach/airport_information.h"
#include "approach/flight_plan.h"
#include "core/checked.h"
#include "core/format.h"
#include "core/geodesy.h"
#include "core/launch_application.h"
#include "core/sim_clock.h"
#include "core/text.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "form/main_form.h"
#include "instructor/aircraft_identification.h"
#include "instructor/failures.h"
#include "instructor/sound_channels.h"
#include "instructor/speech.h"
#include "instructor/spoken_information.h"
#include "instructor/spoken_numbers.h"
#include "instructor/traffic_monitor.h"
#include "instructor/waypoint_call_outs.h"
#include "monitor/poll_run.h"
#include "monitor/seams.h"
#include "platform/installed.h"
#include "simlink/aircraft_state.h"
#include "simlink/snapshot_clock.h"
#include "simlink/snapshot_state.h"

namespace vantorra::instructor {
namespace {

platform::Installed<VoiceAnswerSources>& Sources() {
  static platform::Installed<VoiceAnswerSources> sources;
  return sources;
}

const SimSnapshot& Now() { return CurrentSnapshot(); }
flight::FlightModeFlags& Mode() { return flight::Flight().mode.FlightMode; }
bool OnTheGround() { return Now().OnGround != 0; }
bool Airborne() { return Now().OnGround == 0; }
double Height() { return Now().RadioAltitude.ToDouble(); }
const approach::RunwayEntry& LandingRunway() { return approach::FlightPlan().LandingRunway; }
bool HasLandingRunway() { return !Trim(LandingRunway().Name).empty(); }
bool PlanLeft() { return Int(approach::FlightPlan().PlanDistance) > 0; }
SoundRequests& Sound() { return CurrentSoundRequests(); }

void SpellWholePart(double value) { Spell(Format(Int(value), "0", ".")); }

// The traffic monitor found a nearest element of the table.
bool Listed(const flight::NearestTraffic& nearest) {
  return nearest.Nearest != flight::kNoTrafficSlot && nearest.Nearest >= 0 && nearest.Nearest < kTrafficElements;
}

bool TrafficNearOnTheGround() {
  const flight::NearestTraffic& nearest = flight::Flight().traffic.Ground;
  if (!Listed(nearest)) return false;
  if (!(nearest.NearestDistance.ToDouble() < 3000)) return false;
  if (Now().GroundTraffic.State[static_cast<size_t>(nearest.Nearest)] == 129) return false;
  return IsTrue(Mode().Taxiing) || (IsTrue(Mode().TakeOff) && Now().GroundSpeed < 10);
}

bool TrafficNearInTheAir() {
  const flight::NearestTraffic& nearest = flight::Flight().traffic.Air;
  if (!Listed(nearest)) return false;
  const double separation = Now().AirTraffic.Altitude[static_cast<size_t>(nearest.Nearest)].ToDouble() - Now().Altitude;
  if (!(std::abs(separation) < 1500)) return false;
  if (!(nearest.NearestDistance.ToDouble() < 300.0 * Now().IndicatedAirspeed)) return false;
  return !(Height() < 250 && (IsTrue(Mode().Landing) || IsTrue(Mode().TakeOff)));
}

void Traffic() {
  if (OnTheGround()) {
    if (TrafficNearOnTheGround()) CurrentVoiceAnswerSources().AnnounceGroundTraffic();
  } else if (TrafficNearInTheAir()) {
    CurrentVoiceAnswerSources().AnnounceAirTraffic();
  }
}

void Ils() {
  const std::string& ils = LandingRunway().ILS;
  Say("Runway.wav");
  Say("ILSFrequencyIs.wav");
  Spell(Left(ils, 3));
  Say("Decimal.wav");
  Spell(Right(ils, 2));
}

void NextWayPoint() {
  const auto& plan = approach::FlightPlan();
  const auto& waypoint = plan.Waypoints[static_cast<size_t>(plan.NextWayPointIndex)];
  Spell(plan.NextWayPoint);
  SpellWholePart(CalcDistance(Now().Latitude, Now().Longitude, waypoint.Latitude, waypoint.Longitude));
  Say("Miles.wav");
}

void VisibilityAndWind() {
  SayVisibility();
  Say("Wind.wav");
  const bool low = Height() < 100;
  const Long speed = low ? Now().SurfaceLayerWindSpeed : Now().WindSpeed;
  const Long direction = low ? Now().SurfaceLayerWindDirection : Now().WindDirection;
  if (speed > 0) {
    Spell(direction == 0 ? "360" : Format(direction, "000", "."));
    Say("At.wav");
    Spell(std::to_string(speed));
  } else {
    Say("Calm.wav");
  }
}

void ReadyForTakeOff() {
  if (Airborne()) {
    Sound().DisplayFSMessage("Cannot advance flight mode.", 3);
  } else if (EnginesFiring() >= 1) {
    Sound().DisplayFSMessage("Take Off...", 3);
    Mode().Taxiing = False;
    Mode().TakeOff = True;
  } else {
    Sound().PlayPerhaps("TakeOffWithNoEngineRunning.wav", 6, 30, 4);
  }
}

void NextFlapSpeed() {
  const double speed = MoreFlapsAt();
  if (speed > 199) Spell(Format(Int(speed), "0", "."));
  else SpeakThisNumberAlways(Int(speed));
  Say("Knots.wav");
}

void WeAreCruising() {
  Sound().DisplayFSMessage("Cruise...", 3);
  Sound().PlayPerhaps("Cruise.wav", 6, 30, 4);
  PollRun run(CurrentSnapshot(), PreviousSnapshot());
  if (CurrentEvaluationCalls().FlightPPScore(run.Context()) == 0) Sound().PlayPerhaps("FlightGoodSoFar.wav", 97, 30, 12);
  if (Identity().IsSupportedCessna172()) Sound().PlayPerhaps("c172\\BeginCruise.wav", 63, 30, 24);
  else if (Identity().IsSupportedCessna152()) Sound().PlayPerhaps("c152\\BeginCruise.wav", 63, 30, 24);
  Mode().TakeOff = False;
  Mode().Landing = False;
  Mode().Cruise = True;
}

struct VoiceAction {
  Integer code;
  bool (*when)();
  void (*act)();
};

bool Always() { return true; }

// In the order the codes are tested.
constexpr VoiceAction kVoiceActions[] = {
    {107, Always, VisibilityAndWind},
    {106, [] { return approach::FlightPlan().NextWayPointIndex > 0; }, NextWayPoint},
    {108, HasLandingRunway, [] { WeAreLandingAtRunway(), RunwayLengthIs(); }},
    {115, [] { return CurrentAircraftFigures.MaxGearExtension != 0 && form::frmMain().chkRetractableGear.Value() == 1; },
     [] {
       Say("maxgearextensionis.WAV");
       SpeakAsANumberAlways(CurrentAircraftFigures.MaxGearExtension);
       Say("Knots.wav");
     }},
    {125, Always,
     [] {
       Say("Groundspeedis.wav");
       if (Now().GroundSpeed < 0) return;
       SpeakAsANumberAlways(Now().GroundSpeed);
       Say("Knots.wav");
     }},
    {113, [] { return Airborne() && IsTrue(Now().HasFlaps); }, NextFlapSpeed},
    {114, Always, Nav1IsTunedTo},
    {116, Always, SayCloudCoverage},
    {126, Always, [] { Sound().PlayPerhaps("ICanHearYou.wav", 14, 1, 120); }},
    {128, Always, SimulateBirdStrike},
    {120, [] { return IsTrue(Mode().Cruise) && Airborne(); },
     [] {
       Sound().DisplayFSMessage("Landing...", 3);
       Mode().Cruise = False;
       Mode().Landing = True;
       flight::Flight().mode.FlightModeStartTime = CCur(GetFlightTime(ClockStamp(Now())));
     }},
    {121, [] { return (IsTrue(Mode().TakeOff) || IsTrue(Mode().Landing)) && Airborne(); }, WeAreCruising},
    {127, [] { return IsTrue(Mode().Landing) && Airborne(); },
     [] {
       Sound().DisplayFSMessage("Cruise...", 3);
       Mode().TakeOff = False;
       Mode().Landing = False;
       Mode().Cruise = True;
     }},
    {124, [] { return Left(approach::FlightPlan().DestinationIdent, 1) == "K"; },
     [] { LaunchApplication(approach::AirportInformationAddress(approach::FlightPlan().DestinationIdent)); }},
    {118, Always, [] { Playback().QuietFlag = True; }},
    {119, Always,
     [] {
       Playback().QuietFlag = False;
       Say("IAmReadyToHelpWhenYouNeedMe.wav");
     }},
    {123, [] { return IsTrue(Mode().TakeOff) && OnTheGround(); },
     [] {
       Sound().DisplayFSMessage("Taxiing...", 3);
       Mode().TakeOff = False;
       Mode().Taxiing = True;
     }},
    {102, Always, [] { Sound().PlayAndPurge("Pause125ms.wav", 68, 30); }},
    {112, [] { return Airborne() && PlanLeft(); },
     [] { SayAlwaysHoursAndMinutes(Int(CurrentVoiceAnswerSources().ETR())); }},
    {111, HasLandingRunway, RunwayHeading},
    {110, PlanLeft,
     [] {
       Say("FlightPlanLengthIs.WAV");
       SpellWholePart(CurrentVoiceAnswerSources().FlightplanRemainder());
       Say("Miles.wav");
     }},
    {109, [] { return IsTrue(Mode().Taxiing); }, ReadyForTakeOff},
    {103, Always, Traffic},
    {104, [] { return HasLandingRunway() && !Trim(LandingRunway().ILS).empty(); }, Ils},
    {101, Always,
     [] {
       Spell(OnTheGround() ? "0" : Format(Int(Height()), "0", "."));
       Say("Feet.wav");
     }},
};

}  // namespace

void VoiceAnswerSources::AnnounceGroundTraffic() { instructor::AnnounceGroundTraffic(); }
void VoiceAnswerSources::AnnounceAirTraffic() { instructor::AnnounceAirTraffic(); }
double VoiceAnswerSources::FlightplanRemainder() { return instructor::FlightplanRemainder(); }
double VoiceAnswerSources::ETR() { return instructor::ETR(); }

void InstallVoiceAnswerSources(VoiceAnswerSources* sources) { Sources().Install(sources); }
VoiceAnswerSources& CurrentVoiceAnswerSources() { return Sources().Current(); }

void VoiceHotKeyAction() {
  Trap("VoiceHotKeyAction", [] {
    Integer& pending = flight::Flight().voice.VoiceCommand;
    const auto row = std::find_if(std::begin(kVoiceActions), std::end(kVoiceActions),
                                  [&](const VoiceAction& a) { return a.code == pending; });
    if (row == std::end(kVoiceActions)) return;
    if (row->when()) row->act();
    pending = 0;
  });
}

}  // namespace vantorra::instructor
