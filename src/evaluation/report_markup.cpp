/*
 * Converts text between the report markup and its plain and HTML forms. MarkupText escapes outside
 * text. RemoveMarkup strips the tags and undoes that escaping for the plain page. ApplyMarkup
 * swaps each tag for HTML in a fixed order and fills the statistics tags from MarkupValues. Both
 * renderers run inside Trap under their own names.
 */
#include "evaluation/report_markup.h"

#include "core/format.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra {
namespace {

constexpr const char* kCrLf = "\r\n";

struct Entity {
  char character;
  const char* entity;
};
// "&" first when escaping and last when turning back, so an entity is never read twice.
constexpr Entity kEntities[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

// Example: "&amp;lt;" becomes "&lt;", not "<".
std::string Unescape(std::string text) {
  for (auto it = std::rbegin(kEntities); it != std::rend(kEntities); ++it)
    text = Replace(text, it->entity, std::string(1, it->character));
  return text;
}

}  // namespace

std::string MarkupText(std::string_view outside) {
  std::string escaped;
  escaped.reserve(outside.size());
  // Each input character is looked up on its own, so escaping takes a single pass and an entity it
  // has written is never escaped again.
  for (char c : outside) {
    const Entity* found = nullptr;
    for (const Entity& e : kEntities)
      if (e.character == c) found = &e;
    if (found) escaped += found->entity;
    else escaped += c;
  }
  return escaped;
}

std::string RemoveMarkup(std::string_view text) {
  return Trap("RemoveMarkup", [&] {
    std::string plain(text);
    for (const char* tag : {"[HEADER]", "[/HEADER]", "[SCORE]", "[/SCORE]", "[LIST]", "[/LIST]", "[VERSION]",
                            "[SIM_VERSION]", "[VISIBILITY]", "[WINDSPEED]", "[STATS]", "[/STATS]"})
      plain = Replace(plain, tag, "");
    return Unescape(std::move(plain));
  });
}

std::string ApplyMarkup(std::string_view text, const MarkupValues& values) {
  return Trap("ApplyMarkup", [&] {
    std::string html(text);
    html = Replace(html, "[HEADER]", "<font size='5'><b>");
    html = Replace(html, "[/HEADER]", "</b></font>");
    html = Replace(html, "[SCORE]", "<b>");
    html = Replace(html, "[/SCORE]", "</b>");
    // "[LIST]" is replaced together with its line end, so the line-break step below adds no "<br>"
    // right after "<ul>".
    html = Replace(html, std::string("[LIST]") + kCrLf, "<ul>");
    html = Replace(html, "[/LIST]", "</ul>");
    html = Replace(html, "*", "<li>");
    html = Replace(html, kCrLf, std::string("<br>") + kCrLf);
    html = Replace(html, "[VERSION]", values.versionCaption + "<br>");
    html = Replace(html, "[SIM_VERSION]", "Using: " + values.simulatorName + "<br>");
    html = Replace(html, "[VISIBILITY]",
                   "Visibility: " + Format(values.visibility, "0.00") + " Miles &nbsp;&nbsp;&nbsp;&nbsp;");
    html = Replace(html, "[WINDSPEED]", "Wind: " + Format(values.windSpeed, "0") + " Knots<br>");
    // A blank or all-space picture path drops the table wrapper; otherwise the escaped path
    // becomes the image beside the statistics.
    const std::string picture = Trim(values.picturePath);
    if (!picture.empty()) {
      html = Replace(html, "[STATS]",
                     "<table border=0><tr><td align=center width=90><img src='" + MarkupText(picture) + "'></td><td>");
      html = Replace(html, "[/STATS]", "</td></tr></table>");
    } else {
      html = Replace(html, "[STATS]", "");
      html = Replace(html, "[/STATS]", "");
    }
    return html;
  });
}

}  // namespace vantorra
