#pragma once
// Finals as pilots fly them, made up on the stand-in's earth to the poll that descends through
// 500 ft, each ending centred on the runway it lands on. The pilot flies the nose: at a true
// airspeed, in a steady wind, turning at set rates between straights; the ground path is what
// the air carries the aircraft along, so the crab changes through a turn as the wind comes round.
// The last leg runs down the centre line to the runway; the pilot may be slowing down to the speed
// flown at 500 ft through the polls into it. Where the 500 ft poll falls on the path,
// and what the simulator gives in the polls before it (a wobble, slews, a replay, a frozen
// position), each family draws at random from a seeded source, the same on every run.
#include <string>
#include <vector>

#include "geodesy.h"
#include "scenery.h"

namespace vantorra::sim::testing {

// Where the aircraft is in one poll, and where its nose points (true). In a replay the simulator
// shows where the aircraft was, not where it is, and says so.
struct PollAt {
  GeoPoint at;
  double noseDeg = 0;
  bool replay = false;
};

enum class FinalFamily {
  TurnOntoFinal,    // a turn of 30 to 180 degrees at 2 to 15 a second, rolled out 10 s before to 2 s after 500 ft
  Overshoot,        // the turn carried through the centre line, corrected back at 2 to 5 a second
  STurns,           // weaving either side of the final at 5 to 20 degrees, 2 to 6 a second
  OffsetIntercept,  // 0 to 500 ft off the centre line at 500 ft, closing at 0 to 5 degrees
  SlowCrabbed,      // straight in, 1.7 to 25 ft a poll, crabbed up to 20 degrees
  Wobble,           // a straight or turning final, the position wobbling sideways up to 5 ft
  Slews,            // one to four slews in a row into the 500 ft poll or the two before it, after the roll-out
  Replay,           // a mile back along the final for one to four polls, back by the 500 ft poll, after the roll-out
  Frozen,           // the position standing still for one to three polls into the 500 ft poll
  ReplayAfterTurn,  // the replay flag for 1 to 4 s from inside a turn's last polls to just after its roll-out
};

const char* FamilyName(FinalFamily family);
inline constexpr FinalFamily kFamilies[] = {FinalFamily::TurnOntoFinal, FinalFamily::Overshoot,
                                            FinalFamily::STurns,        FinalFamily::OffsetIntercept,
                                            FinalFamily::SlowCrabbed,   FinalFamily::Wobble,
                                            FinalFamily::Slews,         FinalFamily::Replay,
                                            FinalFamily::Frozen,        FinalFamily::ReplayAfterTurn};

struct GeneratedFinal {
  const RunwayEnd* runway = nullptr;  // landed on
  std::vector<PollAt> polls;          // oldest first, the newest the 500 ft poll
  double courseOffDeg = 0;            // the course flown at the 500 ft poll less the runway's, -180 to 180
  double offsetFt = 0;                // right of the centre line at the 500 ft poll
  double feetPerSecond = 0;           // over the ground at the 500 ft poll
  std::string what;                   // how it was flown, for a message
};

// `count` finals of `family`, each to a runway end drawn from `runways`, `polls` polls long.
std::vector<GeneratedFinal> GenerateFinals(FinalFamily family, const std::vector<const RunwayEnd*>& runways,
                                           unsigned seed, int count, int polls);

// The 500 ft point of an end's 3-degree path to its aiming point: feet along its centre line from
// the landing threshold (negative, before it).
double AlongAt500Ft(const RunwayEnd& end);

}  // namespace vantorra::sim::testing
