/*
 * Watches simulator traffic in each poll after the first 22. ProcessTCASGround and ProcessTCASAir
 * each search their snapshot table for the nearest slot and store its distance, bearing and clock
 * position in the flight's NearestTraffic; then they give warnings and announcements. Warnings are
 * throttled through PlayPerhaps ids 55 to 57. Announcements need a change between the previous and
 * current snapshot, and say the clock position, for air traffic high or low, the type from its ATC
 * code and a word for its state. Traffic at 5 to 7 o'clock is not announced.
 */
#include "instructor/traffic_monitor.h"

#include <cmath>
#include <string_view>

#include "core/checked.h"
#include "core/geodesy.h"
#include "core/headings.h"
#include "core/text.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "instructor/instructor.h"
#include "instructor/speech.h"
#include "instructor/spoken_numbers.h"
#include "monitor/poll_context.h"
#include "simlink/aircraft_state.h"

namespace vantorra::instructor {
namespace {

using flight::kNoTrafficSlot;
using flight::NearestTraffic;

// Slots 1 to 95 are searched; slot 0 is not.
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 95;
constexpr Long kSearchAfterPolls = 22;

// The simulator's traffic states.
constexpr int kParked = 128;
constexpr int kParkedOrLanded = 129;
constexpr int kTakingOff = 138;
constexpr int kAirborne = 140;
constexpr int kLanding = 142;
constexpr int kJustLanded = 143;

bool Searching(const PollContext& p) { return p.pollCount > kSearchAfterPolls; }

// Nearest slot of a table to the aircraft, written into the current snapshot's table (its slot
// count and nearest distance) and into the monitor's findings; `skip` passes over a slot.
template <class Skip>
void SearchNearest(const SimSnapshot& now, TrafficTable& table, NearestTraffic& found, Skip skip) {
  // Both distances start far, so any real slot is nearer. Distance ends holding the last slot
  // examined.
  found.NearestDistance = flight::kFarTrafficDistance;
  found.Distance = flight::kFarTrafficDistance;
  found.Nearest = kNoTrafficSlot;
  for (int i = kFirstSlot; i <= kLastSlot; ++i) {
    if (skip(i)) continue;
    found.Distance = CCur(CalcDistance(now.Latitude, now.Longitude, table.Latitude[i].ToDouble(),
                                       table.Longitude[i].ToDouble()) *
                          kFeetPerNm);
    // A slot at zero distance is never taken as the nearest.
    if (found.Distance > Currency() && found.Distance < found.NearestDistance) {
      found.NearestDistance = found.Distance;
      found.Nearest = static_cast<Integer>(i);
    }
  }
  // SlotCount receives the nearest slot's index, not a count; GroundTrafficIsNew and
  // AirAnnouncement compare it between polls to see whether the nearest aircraft changed.
  table.SlotCount = found.Nearest;
  found.NearestDistance = CCur(Int(found.NearestDistance.ToDouble()));
  table.NearestDistance = found.NearestDistance;
  if (found.Nearest == kNoTrafficSlot) {
    found.Bearing = flight::kNoTrafficBearing;
    found.Clock = flight::kNoTrafficBearing;
    return;
  }
  const int n = found.Nearest;
  // The true bearing minus the variation gives a magnetic bearing, raised into 0 to 359 when
  // negative. For example, a true bearing of 5 with variation 10 gives -5, which becomes 355.
  found.Bearing = CheckedSub<Long>(
      CLng(CalcAngle(now.Latitude, now.Longitude, table.Latitude[n].ToDouble(), table.Longitude[n].ToDouble())),
      now.MagneticVariation);
  if (found.Bearing < 0) found.Bearing = CheckedAdd<Long>(found.Bearing, 360);
  Long relative = RelativeBearing(found.Bearing, now.MagneticHeading);
  found.Clock = OClock(relative);
}

bool Behind(Long clock) { return clock >= 5 && clock <= 7; }
bool Ahead(Long clock) { return clock == 11 || clock == 12 || clock == 1; }

// How close the nearest ground traffic may come, as parts of the aircraft's spacing distance.
struct SpacingBand {
  bool ahead;
  double danger;   // below this part: too close
  double spacing;  // below this part: more spacing
};
// Ahead, closer than one spacing is danger and under 1.25 spacings asks for more spacing;
// elsewhere the limits are 0.66 and 1.0. For example, with a spacing of 200 ft and traffic at 11
// o'clock at 230 ft, 230 is below 250, so more spacing is asked for.
constexpr SpacingBand kSpacingBands[] = {{true, 1.0, 1.25}, {false, 0.66, 1.0}};

void GroundSpacingWarnings(PollContext& p, const NearestTraffic& found) {
  const int n = found.Nearest;
  // No warning when both the traffic and the aircraft move at 1 kt or less.
  if (p.now.GroundTraffic.GroundSpeed[n] <= 1 && p.now.GroundSpeed <= 1) return;
  const double d = found.NearestDistance.ToDouble(), s = p.GroundSpacing().ToDouble();
  for (const SpacingBand& band : kSpacingBands) {
    if (band.ahead != Ahead(found.Clock)) continue;
    if (d < band.danger * s) {
      // Ids 56 and 57 throttle each message to once in more than 90 polls.
      p.sound.PlayPerhaps("TrafficGroundDangerClose.wav", 56, 90, 4);
    } else if (d < band.spacing * s) {
      p.sound.PlayPerhaps("TrafficGroundMoreSpacing.wav", 57, 90, 4);
    }
  }
}

// A change worth a word: the same nearest slot in the same state is not, unless it has just
// closed in past 600 ft.
bool GroundTrafficIsNew(const SimSnapshot& now, const SimSnapshot& prev, int n) {
  // Closing in means under 600 ft now and over 602 ft before, so a distance that drifts between
  // 600 and 602 never counts.
  const bool closedIn = now.GroundTraffic.NearestDistance < CCur(600) && prev.GroundTraffic.NearestDistance > CCur(602);
  return !(now.GroundTraffic.SlotCount == prev.GroundTraffic.SlotCount &&
           now.GroundTraffic.State[n] == prev.GroundTraffic.State[n] && !closedIn);
}

void GroundAnnouncement(PollContext& p, const NearestTraffic& found) {
  const int n = found.Nearest;
  const SimSnapshot& now = p.now;
  // Nothing when no engine is firing and the ground speed is 5 kt or less.
  if (EnginesFiring(p.now) < 1 && now.GroundSpeed <= 5) return;
  if (!GroundTrafficIsNew(now, p.prev, n)) return;
  // Only within 900 ft, and not for a slot in state 129.
  if (!(found.NearestDistance < CCur(900)) || now.GroundTraffic.State[n] == kParkedOrLanded) return;
  // Announced only while taxiing, or during take-off below 10 kt.
  if (IsTrue(p.Mode().Taxiing) || (IsTrue(p.Mode().TakeOff) && now.GroundSpeed < 10)) AnnounceGroundTraffic(p);
}

// Height of the nearest air traffic above the aircraft, ft.
double AltitudeDifference(const SimSnapshot& now, int n) {
  return At(now.AirTraffic.Altitude, n).ToDouble() - static_cast<double>(now.Altitude);
}

struct Ring {
  Long airspeedFactor;
  const char* wav;
};
constexpr Ring kRings[] = {{10, "TrafficAirDanger1.wav"},
                           {15, "TrafficAirDanger2.wav"},
                           {30, "TrafficAirDanger3.wav"},
                           {50, "TrafficAirDanger4.wav"}};

void AirCollisionWarnings(PollContext& p, const NearestTraffic& found) {
  const SimSnapshot& now = p.now;
  // Only traffic within 300 ft of the aircraft's altitude, above or below.
  if (!(std::abs(AltitudeDifference(now, found.Nearest)) < 300)) return;
  if (found.NearestDistance < CCur(1000)) {
    // Under 1000 ft, traffic at 3 to 6 o'clock gets LetItPassUs and elsewhere PassRight, throttled
    // on id 55 to once in more than 30 polls.
    const bool fromTheSide = found.Clock >= 3 && found.Clock <= 6;
    p.sound.PlayPerhaps(fromTheSide ? "TrafficAirDangerLetItPassUs.wav" : "TrafficAirDangerPassRight.wav", 55, 30, 4);
    return;
  }
  for (const Ring& ring : kRings) {
    // Each ring's radius is airspeed × factor; at 120 kt the rings are 1200, 1800, 3600 and 6000.
    // Only the first ring crossed inward since the previous poll is called.
    const double radius = static_cast<double>(now.IndicatedAirspeed) * static_cast<double>(ring.airspeedFactor);
    if (p.prev.AirTraffic.NearestDistance.ToDouble() > radius && now.AirTraffic.NearestDistance.ToDouble() < radius) {
      SayTrafficAlert(p, ring.wav);
      return;
    }
  }
}

void AirAnnouncement(PollContext& p, const NearestTraffic& found) {
  const int n = found.Nearest;
  const SimSnapshot &now = p.now, &prev = p.prev;
  // Nothing unless the nearest slot, or that slot's state, changed since the previous poll.
  if (now.AirTraffic.State[n] == prev.AirTraffic.State[n] && now.AirTraffic.SlotCount == prev.AirTraffic.SlotCount) return;
  const bool low = now.RadioAltitude < CCur(250);
  // Below 250 ft radio altitude while landing or taking off, no announcement is made.
  if (low && (IsTrue(p.Mode().Landing) || IsTrue(p.Mode().TakeOff))) return;
  // Announced within 1500 ft of altitude and within 150 × airspeed; at 120 kt that is 18000.
  if (std::abs(AltitudeDifference(now, n)) < 1500 &&
      found.NearestDistance.ToDouble() < static_cast<double>(now.IndicatedAirspeed) * 150)
    AnnounceAirTraffic(p);
}

void SayHigherOrLower(PollContext& p, int n) {
  const double difference = AltitudeDifference(p.now, n);
  // More than 400 either way says High or Low; anything nearer says neither.
  if (difference > 400) Say(p.sound, "High.wav");
  if (difference < -400) Say(p.sound, "Low.wav");
}

void SayClock(SoundRequests& sound, Long clock) {
  sound.SpeakThisNumberAlways(static_cast<double>(clock));
  Say(sound, "OClock.wav");
}

struct StateWord {
  int state;
  const char* wav;
};
// A ground state without an entry here gets no state word.
constexpr StateWord kGroundWords[] = {
    {kParked, "IsParked.wav"},          {130, "IsGettingReady.wav"},      {131, "IsLookingBusy.wav"},
    {132, "IsBeingPushedBack.wav"},     {133, "IsBeingPushedBack.wav"},   {134, "IsStartingUp.wav"},
    {135, "IsPreparingToTaxi.wav"},     {136, "IsTaxiingOut.wav"},        {137, "IsAboutToTakeOff.wav"},
    {kTakingOff, "IsTakingOff.wav"},    {kLanding, "IsLanding.wav"},      {kJustLanded, "JustLanded.wav"},
    {145, "IsTaxiingIn.wav"},
};
constexpr StateWord kAirWords[] = {
    {kParked, "IsParked.wav"},      {kTakingOff, "IsTakingOff.wav"}, {141, "IsInThePattern.wav"},
    {kLanding, "IsLanding.wav"},    {kJustLanded, "JustLanded.wav"}, {145, "IsTaxiingIn.wav"},
};
constexpr const char* kKeepAnEye = "IsThereSoLetsKeepAnEyeOnHim.wav";

const char* GroundWord(int state) {
  for (const StateWord& word : kGroundWords)
    if (word.state == state) return word.wav;
  return nullptr;
}

const char* AirWord(int state, int previousState, Long verticalSpeed) {
  // State 129 reads as JustLanded only when the previous poll showed the slot landing.
  if (state == kParkedOrLanded) return previousState == kLanding ? "JustLanded.wav" : "IsParked.wav";
  if (state == kAirborne) {
    // A vertical speed above 50 is climbing, below -50 descending, and anything between is
    // cruising.
    if (verticalSpeed > 50) return "IsClimbing.wav";
    if (verticalSpeed < -50) return "IsDescending.wav";
    return "IsCruising.wav";
  }
  for (const StateWord& word : kAirWords)
    if (word.state == state) return word.wav;
  // Any other state gets the keep-an-eye line.
  return kKeepAnEye;
}

struct TypeList {
  std::string_view codes;  // ",A,B," in capitals
  const char* wav;
};
// The lists are searched in order, and the first one containing ",CODE," wins. So A320 says
// A320.wav rather than Airbus.wav, and the commas stop a partial code such as B73 from matching.
constexpr TypeList kTypeLists[] = {
    {",B731,B737,B732,B733,B734,B738,B735,B736,B739,", "737.wav"},
    {",B741,B747,B742,B743,B744,B748,B745,B746,B749,", "747.wav"},
    {",B751,B757,B752,B753,B754,B758,B755,B756,B759,", "757.wav"},
    {",B761,B767,B762,B763,B764,B768,B765,B766,B769,", "767.wav"},
    {",B771,B777,B772,B773,B774,B778,B775,B776,B779,", "777.wav"},
    {",B711,B717,B712,B713,B714,B718,B715,B716,B719,", "717.wav"},
    {",B721,B727,B722,B723,B724,B728,B725,B726,B729,", "727.wav"},
    {",B701,B707,B702,B703,B704,B708,B705,B706,B709,", "707.wav"},
    {",C172,", "CESSNA172.wav"},
    {",C208B,C208,C152,C182,", "CESSNA.wav"},
    {",A320,", "A320.wav"},
    {",A340,", "A340.wav"},
    {",A300,A310,A318,A319,A320,A321,A330,A340,A350,A380,", "Airbus.wav"},
    {",MD80,", "MD80.wav"},
    {",DC10,DC-10,", "DC10.wav"},
    {",DC9,DC-9,", "DC9.wav"},
    {",MD11,", "MD11.wav"},
    {",DH8A,DH8B,DH8C,DH8D,", "DeHavilland.wav"},
    {",PA28A,", "Piper.wav"},
    {",B350,KINGAIR,", "KingAir.wav"},
    {",BA11,BAE146,BAE11,BA46,,", "BritishAerospace.wav"},
};

}  // namespace

Integer OClock(Long& angle) {
  return Trap("OClock", [&] {
    if (angle < 0) angle = CheckedAdd<Long>(angle, 360);
    // 30 degrees per hour. For example, 95° gives 3, 350° rounds to 12, and 0° gives 0, which is
    // returned as 12. A negative angle is also raised in the caller's variable.
    const Integer clock = CInt(static_cast<double>(angle) / 30);
    return clock <= 0 ? Integer{12} : clock;
  });
}

void SayAircraftType(SoundRequests& sound, const std::string& code) {
  const std::string trimmed = UCase(Trim(code));
  // An empty code says nothing, not even Aircraft.wav.
  if (trimmed.empty()) return;
  const std::string key = "," + trimmed + ",";
  for (const TypeList& list : kTypeLists) {
    if (list.codes.find(key) != std::string_view::npos) {
      Say(sound, list.wav);
      return;
    }
  }
  // An unknown code says the generic Aircraft.wav.
  Say(sound, "Aircraft.wav");
}

void SayTrafficAlert(PollContext& p, const std::string& wav) {
  const flight::NearestTraffic& air = p.flight.traffic.Air;
  // Reads the stored air findings, so it must follow this poll's air search.
  SayClock(p.sound, air.Clock);
  SayHigherOrLower(p, air.Nearest);
  Say(p.sound, wav);
}

void AnnounceGroundTraffic(PollContext& p) {
  const NearestTraffic& found = p.flight.traffic.Ground;
  if (found.Nearest == kNoTrafficSlot || Behind(found.Clock)) return;
  const int n = found.Nearest;
  const int state = p.now.GroundTraffic.State[n], before = p.prev.GroundTraffic.State[n];
  // Speaks when the state jumped forward by more than one, went back, or is above 135. For
  // example, 133 to 134 is silent, while 133 to 136 speaks.
  if (!(state > before + 1 || state < before || state > 135)) return;
  SayClock(p.sound, found.Clock);
  SayAircraftType(p.sound, p.now.GroundTraffic.AtcId[n]);
  if (const char* word = GroundWord(state)) Say(p.sound, word);
}

void AnnounceAirTraffic(PollContext& p) {
  const NearestTraffic& found = p.flight.traffic.Air;
  if (found.Nearest == kNoTrafficSlot || Behind(found.Clock)) return;
  const SimSnapshot& now = p.now;
  const int n = found.Nearest;
  SayClock(p.sound, found.Clock);
  SayHigherOrLower(p, n);
  SayAircraftType(p.sound, now.AirTraffic.AtcId[n]);
  Say(p.sound, AirWord(now.AirTraffic.State[n], p.prev.AirTraffic.State[n], now.AirTraffic.VerticalSpeed[n]));
}

void Instructor::ProcessTCASGround(PollContext& p) {
  Trap("ProcessTCASGround", [&] {
    if (!Searching(p)) return;
    SimSnapshot& now = p.now;
    NearestTraffic& found = p.flight.traffic.Ground;
    SearchNearest(now, now.GroundTraffic, found,
                  [&](int i) { return now.GroundTraffic.GroundSpeed[i] > 20 && now.GroundTraffic.State[i] == kTakingOff; });
    if (found.Nearest == kNoTrafficSlot) return;
    // Spacing warnings only while on the ground; the announcement check runs either way.
    if (now.OnGround != 0) GroundSpacingWarnings(p, found);
    GroundAnnouncement(p, found);
  });
}

void Instructor::ProcessTCASAir(PollContext& p) {
  Trap("ProcessTCASAir", [&] {
    if (!Searching(p)) return;
    SimSnapshot& now = p.now;
    NearestTraffic& found = p.flight.traffic.Air;
    // The air search skips slots that have just landed.
    SearchNearest(now, now.AirTraffic, found, [&](int i) { return now.AirTraffic.State[i] == kJustLanded; });
    if (found.Nearest == kNoTrafficSlot) return;
    // Collision warnings only while airborne; the announcement check runs either way.
    if (now.OnGround == 0) AirCollisionWarnings(p, found);
    AirAnnouncement(p, found);
  });
}

}  // namespace vantorra::instructor
