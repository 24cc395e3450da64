#pragma once
// The crash entry of the log book: who flew what and when, and the findings of a safety board
// on the aircraft in the last poll before the crash.
#include <string>

#include "core/types.h"
#include "platform/local_clock.h"
#include "simlink/snapshot.h"

namespace vantorra {

struct CrashReportInputs {
  std::string pilotName;         // form::PilotName(), untrimmed
  bool retractableGear = false;  // chkRetractableGear
  Long maxGearExtension = 0;     // knots
  std::string departureIdent;    // the flight plan's, after the disconnect cleared it: ""
  std::string destinationIdent;
  platform::LocalTime now;       // the computer's clock
  std::string longDate;          // its date in the user's long form
};

struct CrashEntry {
  std::string header;    // heading, statistics, aircraft and plan lines
  std::string findings;  // "AIRCRAFT CRASHED" and the list, ending in "[/LIST]"
};

// `crash` is the poll of the crash, `prior` the poll before it. Outside texts are escaped.
CrashEntry BuildCrashEntry(const SimSnapshot& crash, const SimSnapshot& prior, const CrashReportInputs& in);

}  // namespace vantorra
