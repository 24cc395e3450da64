#pragma once
// The first lines of a landing or crash entry: who flew what and when, the statistics tags and
// the aircraft's ATC details.
#include <string>

#include "platform/local_clock.h"
#include "simlink/snapshot.h"

namespace vantorra {

// pilotName untrimmed; the aircraft's texts from `aircraft`; longDate the date of `now` in the
// user's long form. Outside texts are escaped. Ends with CR LF.
std::string ReportHeading(const std::string& pilotName, const SimSnapshot& aircraft, const std::string& longDate,
                          const platform::LocalTime& now);

}  // namespace vantorra
