/*
 * Builds a report's opening lines in report markup: the header with the pilot, the aircraft and
 * the end time, the statistics tags that rendering fills in later, and the ATC line.
 */
#include "evaluation/report_heading.h"

#include "core/format.h"
#include "core/text.h"
#include "evaluation/report_markup.h"

namespace vantorra {

std::string ReportHeading(const std::string& pilotName, const SimSnapshot& a, const std::string& longDate,
                          const platform::LocalTime& now) {
  const std::string crLf = "\r\n";
  // Only the ATC fields are trimmed before escaping; the pilot name, the title and the date are
  // escaped as given.
  return "[HEADER]" + MarkupText(pilotName) + " piloting " + MarkupText(a.AircraftTitle) + " ended " +
         MarkupText(longDate) + " at " + Format(now.Hour, "00") + ":" + Format(now.Minute, "00") + "[/HEADER]" + crLf +
         "[STATS][VERSION][SIM_VERSION][VISIBILITY][WINDSPEED][/STATS]" + crLf + "Aircraft: " +
         MarkupText(Trim(a.AtcType)) + "    ID: " + MarkupText(Trim(a.AtcAircraftId)) +
         "    Airline: " + MarkupText(Trim(a.AtcAirline)) + "    Flight: " + MarkupText(Trim(a.AtcFlightNumber)) + crLf;
}

}  // namespace vantorra
