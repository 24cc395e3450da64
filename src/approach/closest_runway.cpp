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
// Centre lines nearer each other than this are one line: the aircraft is as much lined up with
// either, and the nearer threshold decides. Far less than the width of a runway, and so far less
// than any gap between two runways side by side.
constexpr double kSameCentreLineNm = 30.0 / kFeetPerNm;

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

void TraceDirection(Trace& trace, const AircraftDirection& direction) {
  const auto whole = [](Integer degrees) { return Text(static_cast<long long>(degrees)); };
  if (direction.kind == AircraftDirection::Kind::Track) {
    trace.Add("Aircraft Track: ", whole(direction.trueDegrees), " (magnetic ", Text(direction.magneticDegrees), ")");
  } else {
    trace.Add("Aircraft Heading: ", whole(direction.trueDegrees));
  }
  trace.Add(kCrLf, kCrLf);
}

// Nautical miles from the aircraft to the extended centre line of r, the line through its
// threshold and its far end (both ways); the distance to the threshold when the two coincide.
double OffCentreLine(double latitude, double longitude, const runway& r) {
  if (CalcDistance(r.latitude, r.longitude, r.EndPointLatitude, r.EndPointLongitude) == 0)
    return CalcDistance(r.latitude, r.longitude, latitude, longitude);
  const double course = CalcAngle(r.latitude, r.longitude, r.EndPointLatitude, r.EndPointLongitude);
  return std::abs(CrossTrackDistance(r.latitude, r.longitude, latitude, longitude, course, 0));
}

// The runways that pass the tests of a search with a heading all point the aircraft's way, and
// the one it is lined up with wins, however staggered the thresholds of runways side by side
// are: the nearer threshold decides only between centre lines that are one. Without a heading
// the runways may point anywhere, and the nearest threshold wins.
struct Candidate {
  const runway* r = nullptr;
  double distance = 0;
  double offLine = 0;
};

bool Better(const Candidate& c, const Candidate& best, bool linedUp) {
  if (!best.r) return true;
  if (linedUp && std::abs(c.offLine - best.offLine) > kSameCentreLineNm) return c.offLine < best.offLine;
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

// One search of CloseRunways; the reasoning goes into the trace when it is on.
Candidate Search(double latitude, double longitude, const AircraftDirection& direction, Integer range, bool bearingTest,
                 Trace& trace) {
  const bool linedUp = direction.Given();
  TraceDirection(trace, direction);
  Candidate best;
  for (const runway* candidate : Runways().CloseRunways) {
    const runway& r = *candidate;
    if (linedUp) {
      trace.Add(r.Code, " ", r.Name, kCrLf, "  Heading: ", Text(static_cast<long long>(r.RunwayHeading)));
      if (!WithinTolerance(trace, r.RunwayHeading, direction.magneticDegrees)) continue;
      if (bearingTest) {
        const double bearing = CalcAngle(latitude, longitude, r.latitude, r.longitude);
        trace.Add("  Angle: ", Text(bearing));
        if (!WithinTolerance(trace, bearing, direction.trueDegrees)) continue;
      }
    }
    // Latitude apart alone puts a runway out of range: its great-circle distance is never less.
    if (!trace.On() && range != kNoRange && std::abs(r.latitude - latitude) * 60 > range + 0.5) continue;
    const double distance = CalcDistance(latitude, longitude, r.latitude, r.longitude);
    trace.Add("  Distance: ", Text(distance));
    if (range != kNoRange && distance > range) {
      trace.Add(" - Not within ", Text(static_cast<long long>(range)), " miles", kCrLf);
      continue;
    }
    trace.Add(" - OK", kCrLf);
    const Candidate c{&r, distance, linedUp ? OffCentreLine(latitude, longitude, r) : 0};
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
  Trace trace(true);
  Candidate chosen;
  if (track.Given()) {
    chosen = Search(latitude, longitude, track, range, true, trace);
    trace.Add(kCrLf, kCrLf);
  }
  const Candidate byTheNose = Search(latitude, longitude, nose, range, true, trace);
  if (byTheNose.r && Better(byTheNose, chosen, true)) chosen = byTheNose;
  if (track.Given()) TraceChoice(trace, chosen);
  ShowTrace(trace);
  return Kept(chosen.r);
}

}  // namespace vantorra::approach
