#pragma once
// The parts of one poll's context that a test owns besides the snapshots and the flight state:
// a flight plan of its own (the program's is not used), the recording seams in one log (every
// call logged), the options, the aircraft's figures and kind, the random source (one that always
// draws 0.5 unless another is named) and the poll count.
// Header only.
#include "flight/flight_state.h"
#include "monitor/poll_context.h"
#include "support/recording_seams.h"
#include "support/scripted_random.h"

namespace vantorra::testsupport {

struct PollParts {
  PollContext Context(SimSnapshot& now, const SimSnapshot& prev, flight::FlightState& state) {
    return {now,     prev,    state,  plan,      seams.sound, seams.instructor, seams.evaluation,
            seams.flightPlan, options, figures, aircraft, *random,     pollCount};
  }
  // Every event of the log, in order.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const SeamEvent& e : seams.log.events) asked.push_back(e.detail);
    return asked;
  }

  approach::FlightPlanRecord plan;
  RecordingSeams seams{true};
  PollOptions options;
  AircraftFigures figures;
  AircraftKind aircraft;
  FixedRandom fixedDraw;
  Random* random = &fixedDraw;
  Long pollCount = 0;
};

}  // namespace vantorra::testsupport
