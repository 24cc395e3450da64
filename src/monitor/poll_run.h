#pragma once
// One monitored poll's context, built from the program's state: the two slots and the flight
// plan the poll hands in, the flight state, the installed seams, the options read from the main
// window and the aircraft as identified for this poll.
#include "monitor/poll_context.h"

namespace vantorra {

class PollRun {
 public:
  PollRun(SimSnapshot& current, const SimSnapshot& previous, approach::FlightPlanRecord& plan);
  PollRun(const PollRun&) = delete;
  PollRun& operator=(const PollRun&) = delete;

  PollContext& Context() { return context_; }

  // After the swap: from now on the run has a previous snapshot (unless this poll was a
  // replay's, which was not swapped in), and a restart asked for in this poll is carried out.
  void EndOfPoll();

 private:
  PollOptions options_;
  PollContext context_;
};

PollOptions ReadPollOptions();
// The last snapshot before `current` in this monitoring run that showed the aircraft; `current`
// itself until a poll of the run has, so that nothing counts as changed then. Against the other
// slot (an older run's poll, or the zeros of the program's start) what is already so as a run
// begins would count as just happened: COM2 found on an engine-fire frequency would set the engine
// on fire, a live glideslope and a DME distance would be called out, a waypoint within reach would
// be "approaching".
const SimSnapshot& PreviousOfThisRun(const SimSnapshot& current, const SimSnapshot& previous);
// The replay polls since the last poll of this run that showed the aircraft: those between the
// previous snapshot and this poll. Read before this poll's position is noted (the recent
// positions count this poll's own replay after it).
int PollsHiddenBeforeThisPoll(const FlightState& flight);
// The aircraft of the snapshot as the installed identification tells it.
AircraftKind IdentifyAircraft(const SimSnapshot& now);

}  // namespace vantorra
