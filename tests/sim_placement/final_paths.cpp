#include "final_paths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "approach_plan.h"

namespace vantorra::sim::testing {
namespace {

constexpr double kRadians = std::numbers::pi / 180;
constexpr double kPollSeconds = 0.5;
constexpr double kFtPerSecondPerKnot = kFeetPerNm / 3600;
// The final is flown down the centre line from at least this far before the threshold.
constexpr double kEstablishedBeforeThresholdFt = 1500;

// A seeded source, the same on every platform (the standard distributions are not).
class Draw {
 public:
  explicit Draw(unsigned seed) : engine_(seed) {}
  double Between(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(engine_()) / 4294967296.0); }
  int Whole(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<unsigned>(hi - lo + 1)); }
  bool Chance(double p) { return Between(0, 1) < p; }
  double Side() { return Chance(0.5) ? 1 : -1; }

 private:
  std::mt19937 engine_;
};

// In a runway's frame: x feet along its course from the landing threshold, y feet right of its
// centre line, the nose in degrees right of its course.
struct FrameState {
  double x = 0, y = 0, nose = 0;
};

// The air the aircraft flies in: its true airspeed, and the wind's velocity (where it blows to),
// feet a second in the runway's frame.
struct Air {
  double tas = 0, windX = 0, windY = 0;

  // The nose that makes good a ground track `trackDeg` right of the course.
  double NoseFor(double trackDeg) const {
    const double t = trackDeg * kRadians;
    const double windAcross = -windX * std::sin(t) + windY * std::cos(t);
    return trackDeg - std::asin(windAcross / tas) / kRadians;
  }
  double TrackOf(double noseDeg) const {
    const double n = noseDeg * kRadians;
    return std::atan2(tas * std::sin(n) + windY, tas * std::cos(n) + windX) / kRadians;
  }
  double GroundSpeedOn(double noseDeg) const {
    const double n = noseDeg * kRadians;
    return std::hypot(tas * std::cos(n) + windX, tas * std::sin(n) + windY);
  }
};

// The nose turning at a steady rate (degrees a second, right positive) for a time.
struct Segment {
  double seconds = 0;
  double rate = 0;
};

// A flight of straights and steady turns from a start at 0, 0; before its start it flies its
// first nose straight, after its end its last.
class Flight {
 public:
  Flight(Air air, double startNose, const std::vector<Segment>& segments) : air_(air) {
    FrameState s{0, 0, startNose};
    double t = 0;
    for (const Segment& segment : segments) {
      starts_.push_back({t, s, segment});
      s = Along(s, segment.rate, segment.seconds);
      t += segment.seconds;
    }
    starts_.push_back({t, s, {1e9, 0}});
  }

  FrameState At(double t) const {
    if (t < 0) return Along(starts_.front().state, 0, t);
    const Start* in = &starts_.front();
    for (const Start& start : starts_)
      if (start.t <= t) in = &start;
    return Along(in->state, in->segment.rate, t - in->t);
  }
  double TrackAt(double t) const { return air_.TrackOf(At(t).nose); }
  double GroundSpeedAt(double t) const { return air_.GroundSpeedOn(At(t).nose); }
  // When the segment `index` begins (the count of segments: when the last ends).
  double StartOf(size_t index) const { return starts_[index].t; }

 private:
  struct Start {
    double t;
    FrameState state;
    Segment segment;
  };

  FrameState Along(const FrameState& from, double rateDeg, double seconds) const {
    const double n0 = from.nose * kRadians;
    const double w = rateDeg * kRadians;
    FrameState to = from;
    to.nose = from.nose + rateDeg * seconds;
    if (std::abs(w) < 1e-12) {
      to.x += (air_.tas * std::cos(n0) + air_.windX) * seconds;
      to.y += (air_.tas * std::sin(n0) + air_.windY) * seconds;
    } else {
      const double n1 = n0 + w * seconds;
      to.x += air_.tas * (std::sin(n1) - std::sin(n0)) / w + air_.windX * seconds;
      to.y += air_.tas * (std::cos(n0) - std::cos(n1)) / w + air_.windY * seconds;
    }
    return to;
  }

  struct Air air_;
  std::vector<Start> starts_;
};

// One flight drawn for a family: the flight, when it reaches the 500 ft point, how it was flown,
// and when its last leg, down the centre line, begins.
struct Drawn {
  Flight flight;
  double t500 = 0;
  std::string what;
  double lastLeg = 0;
  double slowing = 0;  // knots a second the airspeed falls by through the polls into 500 ft
};

std::string Text(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char text[200];
  std::snprintf(text, sizeof(text), format, a, b, c, d);
  return text;
}

// A Cessna on most finals, the 737 on the rest, in a wind of up to 25 kt from anywhere that
// leaves the final's crab within 20 degrees and the aircraft at 20 ft a poll or more over it.
Air DrawAir(Draw& draw) {
  for (;;) {
    const double knots = draw.Chance(0.7) ? draw.Between(55, 75) : draw.Between(130, 160);
    const double windKnots = draw.Chance(0.2) ? 0 : draw.Between(0, 25);
    const double from = draw.Between(0, 360) * kRadians;  // degrees off the runway's course it comes from
    Air air{knots * kFtPerSecondPerKnot, -windKnots * kFtPerSecondPerKnot * std::cos(from),
            -windKnots * kFtPerSecondPerKnot * std::sin(from)};
    const double noseOnFinal = air.NoseFor(0);
    if (std::abs(noseOnFinal) <= 20 && air.GroundSpeedOn(noseOnFinal) * kPollSeconds >= 20) return air;
  }
}

std::string AirText(const Air& air) {
  return Text("TAS %.0f kt, wind %.0f kt across %+.0f along", air.tas / kFtPerSecondPerKnot,
              air.windY / kFtPerSecondPerKnot, air.windX / kFtPerSecondPerKnot);
}

// A turn of `degrees` (right positive) at `rate`, its rate building up over `ramp` seconds and
// easing off over as many, as a pilot rolls in and out of it.
void AddTurn(std::vector<Segment>& segments, double degrees, double rate, double ramp) {
  const double side = degrees < 0 ? -1 : 1;
  const double angle = std::abs(degrees);
  ramp = std::min(ramp, angle / rate);  // the ramps turn rate * ramp between them
  const double steps[] = {1.0 / 6, 3.0 / 6, 5.0 / 6};
  for (double f : steps) segments.push_back({ramp / 3, side * rate * f});
  segments.push_back({(angle - rate * ramp) / rate, side * rate});
  for (int i = 2; i >= 0; --i) segments.push_back({ramp / 3, side * rate * steps[i]});
}

constexpr double kLongStraight = 400;

// A turn onto final rolled out `rolledOut` seconds before the 500 ft poll, or 2 s after to 10 s
// before it where none is given.
Drawn TurnOntoFinal(Draw& draw, std::optional<double> rolledOut = std::nullopt) {
  const Air air = DrawAir(draw);
  const double side = draw.Side();
  const double angle = draw.Between(30, 180);
  const double rate = draw.Between(2, 15);
  const double ramp = draw.Between(0, 1.5);
  const double rolledOutBefore500 = rolledOut ? *rolledOut : draw.Between(-2, 10);
  const double finalNose = air.NoseFor(0);
  std::vector<Segment> segments{{60, 0}};
  AddTurn(segments, side * angle, rate, ramp);
  const size_t last = segments.size();
  segments.push_back({kLongStraight, 0});
  Flight flight(air, finalNose - side * angle, segments);
  return {flight, flight.StartOf(last) + rolledOutBefore500,
          Text("turn of %.0f at %.1f deg/s (ramp %.1f s), rolled out %.1f s before 500 ft", side * angle, rate, ramp,
               rolledOutBefore500) +
              ", " + AirText(air),
          flight.StartOf(last)};
}

// A lateral position reached on the last leg depends linearly on the time held on a straight
// before it: the hold that puts that leg on the line.
double HoldThatPutsTheFinalAt(const Air& air, double startNose, std::vector<Segment> segments, size_t hold,
                              double yWanted) {
  segments[hold].seconds = 0;
  const double yWithout = Flight(air, startNose, segments).At(1e6).y;
  segments[hold].seconds = 1;
  const double perSecond = Flight(air, startNose, segments).At(1e6).y - yWithout;
  return (yWanted - yWithout) / perSecond;
}

Drawn Overshoot(Draw& draw) {
  for (;;) {
    const Air air = DrawAir(draw);
    const double side = draw.Side();
    const double rate1 = draw.Between(3, 10), rate2 = draw.Between(2, 5);
    const double short1 = draw.Between(5, 25), back = draw.Between(5, 20);
    const double across = draw.Between(0, 3);
    const double finalNose = air.NoseFor(0);
    // Rolled out of the turn onto final `short1` degrees short, the aircraft carries on across
    // the centre line; the pilot turns back through the final heading to `back` beyond it, holds,
    // and turns onto the centre line.
    std::vector<Segment> segments{{60, 0}};
    AddTurn(segments, side * (90 - short1), rate1, 0.5);
    const size_t crossing = segments.size();
    segments.push_back({across, 0});
    AddTurn(segments, side * (short1 + back), rate2, 0.5);
    const size_t hold = segments.size();
    segments.push_back({0, 0});
    AddTurn(segments, -side * back, rate2, 0.5);
    const size_t last = segments.size();
    segments.push_back({kLongStraight, 0});
    const double startNose = finalNose - side * 90;
    // The centre line where the turn onto final ended: the aircraft crosses it there.
    const double yCrossing = Flight(air, startNose, segments).At(Flight(air, startNose, segments).StartOf(crossing)).y;
    const double held = HoldThatPutsTheFinalAt(air, startNose, segments, hold, yCrossing);
    if (!(held >= 0 && held < 60)) continue;
    segments[hold].seconds = held;
    Flight flight(air, startNose, segments);
    const double crossed = flight.StartOf(crossing);
    const double t500 = crossed + draw.Between(-3, flight.StartOf(last) - crossed + 5);
    return {flight, t500,
            Text("rolled out %.0f short at %.1f deg/s, back %.0f beyond at %.1f deg/s", short1, rate1, back, rate2) +
                Text(", 500 ft %.1f s after the crossing", t500 - crossed) + ", " + AirText(air),
            flight.StartOf(last)};
  }
}

Drawn STurns(Draw& draw) {
  const Air air = DrawAir(draw);
  const double side = draw.Side();
  const double amplitude = draw.Between(5, 20), rate = draw.Between(2, 6), hold = draw.Between(0, 3);
  const int reversals = draw.Whole(2, 4);
  const double finalNose = air.NoseFor(0);
  std::vector<Segment> segments{{60, 0}};
  const size_t first = segments.size();
  AddTurn(segments, side * amplitude, rate, 0.5);
  double now = side * amplitude;
  for (int i = 0; i < reversals; ++i) {
    segments.push_back({hold, 0});
    AddTurn(segments, -2 * now, rate, 0.5);
    now = -now;
  }
  segments.push_back({hold, 0});
  AddTurn(segments, -now, rate, 0.5);
  const size_t last = segments.size();
  segments.push_back({kLongStraight, 0});
  Flight flight(air, finalNose, segments);
  const double t500 = draw.Between(flight.StartOf(first), flight.StartOf(last) + 3);
  return {flight, t500,
          Text("S-turns of %.0f at %.1f deg/s, %.0f reversals, held %.1f s", side * amplitude, rate, reversals, hold) +
              Text(", 500 ft %.1f s into them", t500 - flight.StartOf(first)) + ", " + AirText(air),
          flight.StartOf(last)};
}

Drawn OffsetIntercept(Draw& draw, const RunwayEnd& runway) {
  for (;;) {
    const Air air = DrawAir(draw);
    const double offset = draw.Chance(0.15) ? draw.Between(-30, 30) : draw.Between(-500, 500);
    const double toTheLine = offset > 0 ? -1 : 1;
    // Closing at least as fast as reaches the centre line before the threshold.
    const double before = -AlongAt500Ft(runway) - kEstablishedBeforeThresholdFt;
    const double least = std::atan(std::abs(offset) / before) / kRadians;
    const double closing = std::abs(offset) <= 30 && draw.Chance(0.5) ? 0 : draw.Between(least, 5);
    if (closing > 5) continue;
    const double finalNose = air.NoseFor(0);
    if (closing < 0.3) {
      // Lined up beside the centre line: a side-step onto it later.
      std::vector<Segment> segments{{kLongStraight, 0}};
      const double step = draw.Between(10, 20);
      AddTurn(segments, toTheLine * step, 3, 0.5);
      const size_t hold = segments.size();
      segments.push_back({0, 0});
      AddTurn(segments, -toTheLine * step, 3, 0.5);
      const size_t last = segments.size();
      segments.push_back({kLongStraight, 0});
      // Beside the final by `offset` on the first leg.
      const double held = HoldThatPutsTheFinalAt(air, finalNose, segments, hold, -offset);
      if (!(held >= 0)) continue;
      segments[hold].seconds = held;
      Flight flight(air, finalNose, segments);
      const double t500 = kLongStraight - draw.Between(2, 20);
      return {flight, t500, Text("%.0f ft beside the centre line, side-stepping later", offset) + ", " + AirText(air),
              flight.StartOf(last)};
    }
    const double interceptNose = air.NoseFor(toTheLine * closing);
    std::vector<Segment> segments{{kLongStraight, 0}};
    AddTurn(segments, finalNose - interceptNose, draw.Between(1, 3), 0.5);
    const size_t last = segments.size();
    segments.push_back({kLongStraight, 0});
    Flight flight(air, interceptNose, segments);
    // On the intercept leg the aircraft is `offset` off the line at 500 ft (the line is where the
    // last leg runs, put on the centre line later).
    const double yLine = flight.At(1e6).y;
    const FrameState turnStart = flight.At(kLongStraight);
    const double lateral = std::sin(toTheLine * closing * kRadians) * air.GroundSpeedOn(interceptNose);
    const double t500 = kLongStraight + (offset - (turnStart.y - yLine)) / lateral;
    if (!(t500 >= 20 && t500 <= kLongStraight)) continue;
    return {flight, t500, Text("%.0f ft off the centre line, closing at %.1f degrees", offset, closing) + ", " + AirText(air),
            flight.StartOf(last)};
  }
}

Drawn SlowCrabbed(Draw& draw) {
  const double knots = draw.Between(50, 65);
  const double feet = draw.Between(1.7, 25);
  const double crab = draw.Between(-20, 20);
  const double tas = knots * kFtPerSecondPerKnot;
  const double ground = feet / kPollSeconds;
  // The wind that leaves the aircraft making good the course at `ground` with its nose `crab` off.
  const Air air{tas, ground - tas * std::cos(crab * kRadians), -tas * std::sin(crab * kRadians)};
  Flight flight(air, crab, {{kLongStraight, 0}});
  return {flight, draw.Between(20, kLongStraight - 20),
          Text("%.1f ft a poll, crabbed %+.1f, TAS %.0f kt", feet, crab, knots), 0};
}

// A final a modifier works on: straight in, or a turn onto it rolled out in time.
Drawn StraightOrTurning(Draw& draw, double rolledOutBefore500) {
  if (draw.Chance(0.5)) {
    const Air air = DrawAir(draw);
    Flight flight(air, air.NoseFor(0), {{kLongStraight, 0}});
    return {flight, draw.Between(20, kLongStraight - 20), "straight in, " + AirText(air), 0};
  }
  for (;;) {
    Drawn turn = TurnOntoFinal(draw);
    if (turn.t500 - turn.lastLeg >= rolledOutBefore500) return turn;
  }
}

// What the simulator shows in each poll into the 500 ft one: the aircraft `before` seconds before
// the 500 ft poll on its own clock, and whether it is replaying.
struct Shown {
  double before = 0;
  bool replay = false;
};

// The polls as flown, oldest first.
std::vector<Shown> ShownAsFlown(int count) {
  std::vector<Shown> shown;
  for (int k = count - 1; k >= 0; --k) shown.push_back({k * kPollSeconds, false});
  return shown;
}

// A replay shows where the aircraft was this long before it began.
constexpr double kReplayShowsSecondsBefore = 20;

// A replay as the simulator gives it: `polls` polls of where the aircraft was, beginning
// `startsBefore` polls before the 500 ft poll is due; the flight then goes on from where the
// replay began, or as far on as its time ran under the replay. Where it spans the 500 ft point,
// the 500 ft poll is the first after it.
struct ReplayShown {
  int polls = 0;
  int startsBefore = 0;
  bool timeRanOn = false;
  // Polls after it, the 500 ft poll the last.
  int After() const { return std::max(1, startsBefore - polls + 1); }
  // When it began, seconds before the 500 ft poll on the aircraft's clock.
  double Began() const { return (After() - 1 + (timeRanOn ? polls : 0)) * kPollSeconds; }
};

std::vector<Shown> ShownInAReplay(const ReplayShown& replay, int count) {
  std::vector<Shown> newestFirst;
  for (int k = 0; k < replay.After(); ++k) newestFirst.push_back({k * kPollSeconds, false});
  for (int j = replay.polls - 1; j >= 0; --j)
    newestFirst.push_back({replay.Began() + kReplayShowsSecondsBefore - j * kPollSeconds, true});
  for (int k = 0; static_cast<int>(newestFirst.size()) < count; ++k)
    newestFirst.push_back({replay.Began() + (k + 1) * kPollSeconds, false});
  newestFirst.resize(static_cast<size_t>(count));
  return {newestFirst.rbegin(), newestFirst.rend()};
}

// A turn onto final with a replay of 1 to 4 s beginning 2 s before the 500 ft poll or at it, in
// the turn's last 1.5 s or up to 1.5 s after its roll-out, the roll-out 0.5 to 5 s before the
// 500 ft poll.
Drawn TurnIntoAReplay(Draw& draw, ReplayShown& replay) {
  for (;;) {
    replay = {draw.Whole(2, 8), draw.Whole(0, 4), draw.Chance(0.5)};
    const double rolledOutAfterItBegan = draw.Between(-1.5, 1.5);
    const double rolledOut = replay.Began() - rolledOutAfterItBegan;
    if (!(rolledOut >= 0.5 && rolledOut <= 5)) continue;
    Drawn drawn = TurnOntoFinal(draw, rolledOut);
    drawn.what += Text("; a replay of %.0f polls from %.0f before the 500 ft poll was due, rolled out %.1f s after it "
                       "began, ",
                       replay.polls, replay.startsBefore, rolledOutAfterItBegan) +
                  (replay.timeRanOn ? "its time run on" : "resumed where it began");
    return drawn;
  }
}

}  // namespace

const char* FamilyName(FinalFamily family) {
  switch (family) {
    case FinalFamily::TurnOntoFinal: return "turns onto final";
    case FinalFamily::Overshoot: return "overshoots corrected";
    case FinalFamily::STurns: return "S-turns";
    case FinalFamily::OffsetIntercept: return "offsets and intercepts";
    case FinalFamily::SlowCrabbed: return "slow crabbed finals";
    case FinalFamily::Wobble: return "wobbles";
    case FinalFamily::Slews: return "slews";
    case FinalFamily::Replay: return "replays";
    case FinalFamily::Frozen: return "frozen positions";
    case FinalFamily::ReplayAfterTurn: return "replays after a turn";
  }
  return "";
}

double AlongAt500Ft(const RunwayEnd& end) { return AimingDistanceFt(end) - 500 / std::tan(3 * kRadians); }

namespace {

// The frame's point on the earth, and the course of the runway's centre line there.
PollAt OnEarth(const RunwayEnd& runway, const FrameState& s) {
  const GeoPoint threshold = runway.LandingThreshold();
  const GeoPoint on = s.x >= 0 ? Travel(threshold, runway.courseDeg, s.x / kFeetPerNm)
                               : Travel(threshold, runway.courseDeg + 180, -s.x / kFeetPerNm);
  const double course = s.x < -1 ? CourseDeg(on, threshold)
                        : s.x > 1 ? WrapDegrees(CourseDeg(on, threshold) + 180)
                                  : runway.courseDeg;
  const GeoPoint at =
      s.y >= 0 ? Travel(on, course + 90, s.y / kFeetPerNm) : Travel(on, course - 90, -s.y / kFeetPerNm);
  return {at, WrapDegrees(course + s.nose)};
}

// Where `drawn` is `secondsBefore` its 500 ft poll (each a whole number of polls), in the runway's
// frame, its last leg on the centre line and the 500 ft poll at the 500 ft point.
std::vector<FrameState> StatesBefore(const Drawn& drawn, const RunwayEnd& runway,
                                     const std::vector<double>& secondsBefore) {
  const FrameState end = drawn.flight.At(1e6);
  const FrameState at500 = drawn.flight.At(drawn.t500);
  const double dx = AlongAt500Ft(runway) - at500.x, dy = -end.y;
  std::vector<FrameState> states;
  for (const double before : secondsBefore) {
    FrameState s = drawn.flight.At(drawn.t500 - before);
    s.x += dx;
    s.y += dy;
    states.push_back(s);
  }
  // Slowing down to the airspeed flown at 500 ft: the earlier, the faster, and the further back.
  if (drawn.slowing > 0) {
    constexpr int kStepsAPoll = 50;
    const double step = kPollSeconds / kStepsAPoll;
    std::vector<size_t> order(states.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return secondsBefore[a] < secondsBefore[b]; });
    double backX = 0, backY = 0;
    long done = 0;
    for (const size_t i : order) {
      for (const long steps = std::lround(secondsBefore[i] / step); done < steps; ++done) {
        const double before = (static_cast<double>(done) + 0.5) * step;
        const double extra = drawn.slowing * kFtPerSecondPerKnot * before;
        const double nose = drawn.flight.At(drawn.t500 - before).nose * kRadians;
        backX += extra * std::cos(nose) * step;
        backY += extra * std::sin(nose) * step;
      }
      states[i].x -= backX;
      states[i].y -= backY;
    }
  }
  return states;
}

// The last leg, down the centre line, begins far enough before the threshold.
bool EstablishedBeforeTheThreshold(const Drawn& drawn, const RunwayEnd& runway) {
  const double x = drawn.flight.At(drawn.lastLeg).x + AlongAt500Ft(runway) - drawn.flight.At(drawn.t500).x;
  return x <= -kEstablishedBeforeThresholdFt;
}

double MoveLength(const FrameState& a, const FrameState& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

std::vector<GeneratedFinal> GenerateFinals(FinalFamily family, const std::vector<const RunwayEnd*>& runways,
                                           unsigned seed, int count, int pollCount) {
  Draw draw(seed);
  std::vector<GeneratedFinal> finals;
  while (static_cast<int>(finals.size()) < count) {
    const RunwayEnd& runway = *runways[static_cast<size_t>(draw.Whole(0, static_cast<int>(runways.size()) - 1))];
    ReplayShown replay;
    Drawn drawn = [&] {
      switch (family) {
        case FinalFamily::TurnOntoFinal: return TurnOntoFinal(draw);
        case FinalFamily::Overshoot: return Overshoot(draw);
        case FinalFamily::STurns: return STurns(draw);
        case FinalFamily::OffsetIntercept: return OffsetIntercept(draw, runway);
        case FinalFamily::SlowCrabbed: return SlowCrabbed(draw);
        case FinalFamily::Wobble: return StraightOrTurning(draw, -2);
        // A turn begun while slews or a replay hide the aircraft cannot be read from the polls that
        // show it: these are flown on finals rolled out before them.
        case FinalFamily::Slews: return StraightOrTurning(draw, 3);
        case FinalFamily::Replay: return StraightOrTurning(draw, 2.5);
        case FinalFamily::Frozen: return StraightOrTurning(draw, 2);
        case FinalFamily::ReplayAfterTurn: return TurnIntoAReplay(draw, replay);
      }
      return SlowCrabbed(draw);
    }();
    if (!EstablishedBeforeTheThreshold(drawn, runway)) continue;
    if (family != FinalFamily::SlowCrabbed && draw.Chance(0.5)) {
      drawn.slowing = draw.Between(0.3, 1.5);
      drawn.what += Text(", slowing %.1f kt/s", drawn.slowing);
    }
    const std::vector<Shown> shown =
        family == FinalFamily::ReplayAfterTurn ? ShownInAReplay(replay, pollCount) : ShownAsFlown(pollCount);
    std::vector<double> secondsBefore;
    for (const Shown& poll : shown) secondsBefore.push_back(poll.before);
    std::vector<FrameState> polls = StatesBefore(drawn, runway, secondsBefore);
    const size_t n = polls.size();
    double courseAt = drawn.t500;
    std::string what = drawn.what;
    switch (family) {
      case FinalFamily::Wobble: {
        const double wobble = draw.Between(0.5, 5);
        const bool alternate = draw.Chance(0.5);
        for (size_t i = 0; i < n; ++i) polls[i].y += alternate ? (i % 2 ? wobble : -wobble) : wobble * draw.Between(-1, 1);
        what += Text(alternate ? "; wobbling %.1f ft either side in turn" : "; wobbling up to %.1f ft at random", wobble);
        break;
      }
      case FinalFamily::Slews: {
        const int slews = draw.Whole(1, 4);
        const size_t last = n - 1 - static_cast<size_t>(draw.Whole(0, 2));
        const double off = draw.Side() * draw.Between(20, 30);
        // Each slewed move goes `off` degrees off the nose instead of along the path; the polls
        // before the slews keep their path, moved with the aircraft.
        std::vector<FrameState> moved = polls;
        for (size_t k = last; k > last - static_cast<size_t>(slews); --k) {
          const double length = MoveLength(polls[k - 1], polls[k]) * draw.Between(0.8, 1.2);
          const double direction = (polls[k].nose + off) * kRadians;
          moved[k - 1].x = moved[k].x - length * std::cos(direction);
          moved[k - 1].y = moved[k].y - length * std::sin(direction);
        }
        const size_t before = last - static_cast<size_t>(slews);
        for (size_t i = 0; i < before; ++i) {
          moved[i].x += moved[before].x - polls[before].x;
          moved[i].y += moved[before].y - polls[before].y;
        }
        polls = moved;
        what += Text("; %.0f slew(s) %+.0f off the nose, the last %.0f poll(s) before 500 ft", slews, off,
                     static_cast<double>(n - 1 - last));
        break;
      }
      case FinalFamily::Replay: {
        const int jumped = draw.Whole(1, 4);
        const size_t back = n - 1 - static_cast<size_t>(draw.Whole(0, 1));
        for (size_t i = back - static_cast<size_t>(jumped); i < back; ++i) polls[i].x -= kFeetPerNm;
        what += Text("; a mile back for %.0f poll(s), back %.0f poll(s) before 500 ft", jumped,
                     static_cast<double>(n - 1 - back));
        break;
      }
      case FinalFamily::Frozen: {
        const int frozen = draw.Whole(1, 3);
        for (size_t i = n - static_cast<size_t>(frozen); i < n; ++i) polls[i] = polls[n - 1 - static_cast<size_t>(frozen)];
        courseAt -= frozen * kPollSeconds;
        what += Text("; frozen for %.0f poll(s)", frozen);
        break;
      }
      default:
        break;
    }
    GeneratedFinal final;
    final.runway = &runway;
    for (size_t i = 0; i < n; ++i) {
      final.polls.push_back(OnEarth(runway, polls[i]));
      final.polls.back().replay = shown[i].replay;
    }
    final.courseOffDeg = AngleDifference(drawn.flight.TrackAt(courseAt), 0);
    final.offsetFt = polls.back().y;
    final.feetPerSecond = drawn.flight.GroundSpeedAt(courseAt);
    final.what = runway.icao + " " + runway.name + ": " + what;
    finals.push_back(std::move(final));
  }
  return finals;
}

}  // namespace vantorra::sim::testing
