#pragma once
// The report markup of the landing, flight and crash reports, rendered as the plain text of the
// log-book page or as the HTML of the pilot's log book.
//
// Tags: [HEADER]..[/HEADER], [SCORE]..[/SCORE], [LIST]..[/LIST] (a "[LIST]" ends the line that
// introduces the list), [STATS]..[/STATS], and [VERSION], [SIM_VERSION], [VISIBILITY],
// [WINDSPEED]; "*" starts a list item. Tags are matched exactly, case-sensitively.
//
// Texts from outside the program (pilot name, aircraft titles, ATC fields, idents, place names,
// failure events) enter a report through MarkupText, so that they cannot add HTML of their own
// to the log book; the report's own fixed texts are written as they are.
#include <string>
#include <string_view>

namespace vantorra {

// What the HTML rendering fills in besides the text.
struct MarkupValues {
  std::string versionCaption;  // the caption of lblVersion
  std::string simulatorName;   // e.g. "FSX"
  double visibility = 0;       // miles, at touchdown
  double windSpeed = 0;        // knots, at touchdown
  std::string picturePath;     // the pilot picture; blank: none
};

// The five HTML-special characters (& < > " ') of an outside text as entities.
std::string MarkupText(std::string_view outside);

// Plain text: every tag removed and the entities of MarkupText turned back.
std::string RemoveMarkup(std::string_view text);

// HTML: the tags, items and line breaks rendered; numbers with the user's decimal separator.
std::string ApplyMarkup(std::string_view text, const MarkupValues& values);

}  // namespace vantorra
