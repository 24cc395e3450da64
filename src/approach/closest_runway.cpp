#include "approach/closest_runway.h"

#include <cmath>
#include <string>

#include "form/main_form.h"
#include "approach/runway_index.h"
#include "core/checked.h"
#include "core/geodesy.h"
#include "core/numbers.h"

namespace vantorra::approach {
namespace {

const char* const kCrLf = "\r\n";
constexpr int kHeadingTolerance = 10;
// A track is read to a degree or so of the course flown (whole-degree noses), to a few in a turn
// still under way behind slews: a runway from the heading test's 10 degrees of it to this much
// beyond is taken, but it never beats one nearer: a runway the track points 10 degrees or more
// away from is not the one flown to while another lies within them.
constexpr double kTrackReadDegrees = 3;
// Centre lines nearer each other than this, and as near parallel, are one line: the aircraft is
// as much lined up with either, and the nearer threshold decides. Far less than the width of a
// runway, and so far less than any gap between two runways side by side.
constexpr double kSameCentreLineFt = 30;
constexpr double kSameCourseDegrees = 1;

std::string Text(double value) { return CStr(value); }
std::string Text(long long value) { return CStr(value); }

// The reasoning of a search with a heading, collected only when one is given.
class Trace {
 public:
  explicit Trace(bool on) : on_(on) {}
  bool On() const { return on_; }
  template <class... Pieces>
  void Add(const Pieces&... pieces) {
    if (on_) (text_.append(pieces), ...);
  }
  const std::string& Text() const { return text_; }

 private:
  bool on_;
  std::string text_;
};

bool WithinTolerance(Trace& trace, double angle, double heading) {
  if (IsAngleWithinHeadingRange(angle, heading)) {
    trace.Add(" - OK", kCrLf);
    return true;
  }
  trace.Add(" - Not within ", Text(static_cast<long long>(kHeadingTolerance)), " degrees", kCrLf);
  return false;
}

// The direction searched by, as "WHO Track: ..." or "WHO Heading: ...".
void TraceDirection(Trace& trace, const AircraftDirection& direction, const char* who = "Aircraft") {
  const auto whole = [](Integer degrees) { return Text(static_cast<long long>(degrees)); };
  if (direction.kind == AircraftDirection::Kind::Track) {
    trace.Add(who, " Track: ", Text(std::round(direction.course * 10) / 10), " (looking ",
              Text(static_cast<long long>(std::lround(direction.lookAheadFt))), " ft ahead)");
  } else {
    trace.Add(who, " Heading: ", whole(direction.trueDegrees));
  }
  trace.Add(kCrLf, kCrLf);
}

// Where the aircraft lies against the extended centre line of r, the line through its threshold
// and its far end (both ways): feet right of it, and its true course.
struct AgainstTheLine {
  double courseDegrees = 0;
  double rightOfLineFt = 0;
  double alongFt = 0;   // beyond the threshold
  double lengthFt = 0;  // from the threshold to the far end
  bool lined = false;   // false where the threshold and the far end coincide
};

AgainstTheLine Against(double latitude, double longitude, double thresholdLatitude, double thresholdLongitude,
                       double endLatitude, double endLongitude) {
  const GroundMove line = MoveBetween(thresholdLatitude, thresholdLongitude, endLatitude, endLongitude);
  if (line.LengthFt() == 0) return {};
  const GroundMove aircraft = MoveBetween(thresholdLatitude, thresholdLongitude, latitude, longitude);
  const double course = line.CourseDegrees() * kPi / 180;
  return {line.CourseDegrees(), -aircraft.northFt * std::sin(course) + aircraft.eastFt * std::cos(course),
          aircraft.northFt * std::cos(course) + aircraft.eastFt * std::sin(course), line.LengthFt(), true};
}

AgainstTheLine Against(double latitude, double longitude, const runway& r) {
  return Against(latitude, longitude, r.latitude, r.longitude, r.EndPointLatitude, r.EndPointLongitude);
}

// On the surface: from the threshold to the far end, within half the width of the centre line.
bool OnTheSurface(const AgainstTheLine& line, double widthFt) {
  return line.lined && std::abs(line.rightOfLineFt) <= widthFt / 2 && line.alongFt >= 0 &&
         line.alongFt <= line.lengthFt;
}

// The runways that pass the tests of a search with a heading all point the aircraft's way, and
// the one it is lined up with wins, however staggered the thresholds of runways side by side
// are: the nearer threshold decides only between centre lines that are one. Without a heading
// the runways may point anywhere, and the nearest threshold wins.
struct Candidate {
  const runway* r = nullptr;
  double distance = 0;        // nm to the threshold
  double offAheadFt = 0;      // off the centre line on average over the look-ahead
  double courseDegrees = 0;   // of the centre line
  bool atTheEdge = false;     // its course 10 degrees or a little more off the track's
};

// The mean of |y| as y runs evenly from `from` to `to`: a centre line crossed at an angle within the
// look-ahead counts for the distance off it on either side, not for the crossing alone.
double MeanDistanceFromZero(double from, double to) {
  if ((from >= 0) == (to >= 0)) return (std::abs(from) + std::abs(to)) / 2;
  return (from * from + to * to) / (2 * (std::abs(from) + std::abs(to)));
}

Candidate CandidateOf(const runway& r, double distance, const AgainstTheLine& line,
                      const AircraftDirection& direction) {
  if (!line.lined) return {&r, distance, distance * kFeetPerNm, 0};
  const double now = line.rightOfLineFt;
  const double ahead = now + direction.lookAheadFt * std::sin((direction.course - line.courseDegrees) * kPi / 180);
  return {&r, distance, MeanDistanceFromZero(now, ahead), line.courseDegrees};
}

bool Better(const Candidate& c, const Candidate& best, bool linedUp) {
  if (!best.r) return true;
  if (c.atTheEdge != best.atTheEdge) return best.atTheEdge;
  const bool oneLine = std::abs(c.offAheadFt - best.offAheadFt) <= kSameCentreLineFt &&
                       std::abs(std::remainder(c.courseDegrees - best.courseDegrees, 360.0)) < kSameCourseDegrees;
  if (linedUp && !oneLine) return c.offAheadFt < best.offAheadFt;
  return c.distance < best.distance;
}

void TraceChoice(Trace& trace, const Candidate& chosen) {
  trace.Add(kCrLf, kCrLf,
            chosen.r ? "Closest Runway: " + chosen.r->Code + " " + chosen.r->Name : std::string("No closest runway"));
}

}  // namespace

Integer WrapLongLat(Integer degrees) {
  if (degrees >= 180) return CheckedSub<Integer>(degrees, 360);
  if (degrees < -180) return CheckedAdd<Integer>(degrees, 360);
  return degrees;
}

void FillCloseRunways(double latitude, double longitude) {
  const Integer a = CInt(Int(latitude));
  const Integer b = CInt(Int(longitude));
  auto& data = Runways();
  CloseRunwayList close(data.Index);
  for (Long la = a - 1; la <= a + 1; ++la) {
    for (Long lo = b - 1; lo <= b + 1; ++lo) {
      const RunwayCell* cell = data.Index->Cell(WrapLongLat(Narrow<Integer>(la)), WrapLongLat(Narrow<Integer>(lo)));
      if (cell) close.Append(*cell);
    }
  }
  data.CloseRunways = std::move(close);
}

bool IsAngleWithinHeadingRange(double angle, double heading) {
  double off = std::fmod(angle - heading, 360.0);
  if (off > 180) {
    off -= 360;
  } else if (off < -180) {
    off += 360;
  }
  return std::abs(off) <= kHeadingTolerance;
}

namespace {

// The heading test (the runway's heading within 10 degrees of the magnetic direction) and the
// bearing test (its threshold within 10 degrees of the true direction).
bool HeadingPasses(Trace& trace, const runway& r, double latitude, double longitude, const AircraftDirection& heading,
                   bool bearingTest) {
  trace.Add(r.Code, " ", r.Name, kCrLf, "  Heading: ", Text(static_cast<long long>(r.RunwayHeading)));
  if (!WithinTolerance(trace, r.RunwayHeading, heading.magneticDegrees)) return false;
  if (!bearingTest) return true;
  const double bearing = CalcAngle(latitude, longitude, r.latitude, r.longitude);
  trace.Add("  Angle: ", Text(bearing));
  return WithinTolerance(trace, bearing, heading.trueDegrees);
}

// A track is a true course read to a fraction of a degree: it is held against the course of the
// runway's centre line, not against its heading in whole magnetic degrees (a runway without length
// has no line: its heading, made true, is its course). Its bearing test asks that the aircraft be
// on the approach to the runway, the threshold ahead within 10 degrees of the centre line: where
// the track points within that is the course test's.
bool TrackPasses(Trace& trace, const runway& r, const AgainstTheLine& line, double latitude, double longitude,
                 const AircraftDirection& track, bool bearingTest, bool& atTheEdge) {
  const double course = line.lined ? line.courseDegrees : r.RunwayHeading + track.course - track.magneticDegrees;
  trace.Add(r.Code, " ", r.Name, kCrLf, "  Course: ", Text(std::round(course * 10) / 10));
  const double off = std::abs(std::remainder(course - track.course, 360.0));
  atTheEdge = off >= kHeadingTolerance;
  if (off > kHeadingTolerance + kTrackReadDegrees) {
    trace.Add(" - Not within ", Text(static_cast<long long>(kHeadingTolerance)), " degrees", kCrLf);
    return false;
  }
  trace.Add(atTheEdge ? " - at the edge" : " - OK", kCrLf);
  if (!bearingTest) return true;
  const double bearing = CalcAngle(latitude, longitude, r.latitude, r.longitude);
  trace.Add("  Angle: ", Text(bearing));
  return WithinTolerance(trace, bearing, course);
}

// One search of CloseRunways; the reasoning goes into the trace when it is on.
Candidate Search(double latitude, double longitude, const AircraftDirection& direction, Integer range, bool bearingTest,
                 Trace& trace) {
  const bool linedUp = direction.Given();
  TraceDirection(trace, direction);
  Candidate best;
  for (const runway* candidate : Runways().CloseRunways) {
    const runway& r = *candidate;
    bool atTheEdge = false;
    const AgainstTheLine line = linedUp ? Against(latitude, longitude, r) : AgainstTheLine{};
    if (direction.kind == AircraftDirection::Kind::Heading &&
        !HeadingPasses(trace, r, latitude, longitude, direction, bearingTest))
      continue;
    if (direction.kind == AircraftDirection::Kind::Track &&
        !TrackPasses(trace, r, line, latitude, longitude, direction, bearingTest, atTheEdge))
      continue;
    // Latitude apart alone puts a runway out of range: its great-circle distance is never less.
    if (!trace.On() && range != kNoRange && std::abs(r.latitude - latitude) * 60 > range + 0.5) continue;
    const double distance = CalcDistance(latitude, longitude, r.latitude, r.longitude);
    trace.Add("  Distance: ", Text(distance));
    if (range != kNoRange && distance > range) {
      trace.Add(" - Not within ", Text(static_cast<long long>(range)), " miles", kCrLf);
      continue;
    }
    trace.Add(" - OK", kCrLf);
    Candidate c = linedUp ? CandidateOf(r, distance, line, direction) : Candidate{&r, distance};
    c.atTheEdge = atTheEdge;
    if (direction.kind == AircraftDirection::Kind::Track)
      trace.Add("  Off the centre line ahead: ", Text(static_cast<long long>(std::lround(c.offAheadFt))), " ft", kCrLf);
    if (Better(c, best, linedUp)) best = c;
  }
  TraceChoice(trace, best);
  return best;
}

std::shared_ptr<const runway> Kept(const runway* r) {
  return r ? std::shared_ptr<const runway>(Runways().CloseRunways.Owner(), r) : nullptr;
}

void ShowTrace(const Trace& trace) {
  if (trace.On()) form::frmMain().txtDebug.SetText(trace.Text());
}

// Below the search that chose the landing runway, which stays to be read.
void AddTrace(const Trace& trace) {
  form::TextBox& box = form::frmMain().txtDebug;
  box.SetText(box.Text() + kCrLf + kCrLf + trace.Text());
}

}  // namespace

std::shared_ptr<const runway> FindClosestRunway(double latitude, double longitude, const AircraftDirection& direction,
                                                Integer range, bool bearingTest) {
  Trace trace(direction.Given());
  const Candidate found = Search(latitude, longitude, direction, range, bearingTest, trace);
  ShowTrace(trace);
  return Kept(found.r);
}

std::shared_ptr<const runway> FindRunwayFlownTo(double latitude, double longitude, const AircraftDirection& track,
                                                const AircraftDirection& nose, Integer range) {
  return FindClosestRunway(latitude, longitude, track.Given() ? track : nose, range, true);
}

std::shared_ptr<const runway> FindRunwayTouchedDownOn(double latitude, double longitude,
                                                      const AircraftDirection& direction, const RunwayEntry& landing,
                                                      const std::string& landingCode) {
  Trace trace(true);
  TraceDirection(trace, direction, "Touchdown");
  const std::string landingName = landingCode + " " + landing.Name;
  const AgainstTheLine landingLine = Against(latitude, longitude, landing.latitude, landing.longitude,
                                             landing.EndPointLatitude, landing.EndPointLongitude);
  const bool onTheLanding = OnTheSurface(landingLine, landing.Width);
  if (onTheLanding && IsAngleWithinHeadingRange(landingLine.courseDegrees, direction.course)) {
    trace.Add("Touchdown Runway: ", landingName, " (the landing runway, under the wheels, lined up)");
    AddTrace(trace);
    return nullptr;
  }
  Candidate best;
  for (const runway* candidate : Runways().CloseRunways) {
    const runway& r = *candidate;
    const AgainstTheLine line = Against(latitude, longitude, r);
    if (!OnTheSurface(line, r.Width)) continue;
    trace.Add(r.Code, " ", r.Name, " under the wheels", kCrLf, "  Course: ",
              Text(std::round(line.courseDegrees * 10) / 10));
    if (!WithinTolerance(trace, line.courseDegrees, direction.course)) continue;
    const Candidate c = CandidateOf(r, CalcDistance(latitude, longitude, r.latitude, r.longitude), line, direction);
    trace.Add("  Off the centre line ahead: ", Text(static_cast<long long>(std::lround(c.offAheadFt))), " ft", kCrLf);
    if (Better(c, best, true)) best = c;
  }
  trace.Add(kCrLf, "Touchdown Runway: ",
            best.r         ? best.r->Code + " " + best.r->Name
            : onTheLanding ? landingName + " (the landing runway, under the wheels; no other lined up)"
                           : landingName + " (the landing runway; none lined up under the wheels)");
  AddTrace(trace);
  return Kept(best.r);
}

}  // namespace vantorra::approach
