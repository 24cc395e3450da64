#pragma once
// The circuit judged leg by leg into the circuit lines and the circuit score, its acceptance,
// and the circuit entry of the log book.
#include <string>

#include "core/types.h"
#include "flight/flight_record.h"
#include "simlink/snapshot.h"

namespace vantorra {

struct CircuitInputs {
  const flight::FlightRecord& record;
  const SimSnapshot& second;  // the second poll on the ground
  double referenceLatitude = 0;
  double referenceLongitude = 0;
  bool circuits = false;  // circuit mode on
};

// The leg checks, the score rules and the acceptance: the circuit lines into `report`, the
// score into `score`.
void EvaluateCircuit(const CircuitInputs& in, std::string& report, double& score);

// The circuit entry once the landing score is final: the lines wrapped, the reset under 50
// landing points, the notes and the score line in front.
void FinishCircuitReport(const flight::FlightRecord& record, double landingScore, std::string& report,
                         double& score);

}  // namespace vantorra
