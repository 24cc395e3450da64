/*
 * Reads a window's command-line switches against a table, answers message boxes while keeping
 * their texts, and turns the program's text into JSON string literals for the dumps. ReadSwitches
 * walks the arguments once and hands each matched switch its value through its take function.
 * AnsweringDialogs stores every box's text in messages so a dump can list them later. Json
 * converts from Windows-1252 to UTF-8 before escaping.
 */
#include "harness_support.h"

#include <cstdio>

#include "platform/text_codec.h"

namespace vantorra::harness {

bool ReadSwitches(const char* window, const std::vector<std::string>& arguments, const std::vector<Switch>& switches,
                  const char* requiredName, const std::string& required) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const bool valueFollows = i + 1 < arguments.size();
    // "--window" and its value are skipped only when a value follows; a lone trailing "--window"
    // goes on to the table lookup.
    if (name == "--window" && valueFollows) {
      ++i;
      continue;
    }
    const Switch* known = nullptr;
    for (const Switch& s : switches)
      if (name == s.name && (!s.hasValue || valueFollows)) known = &s;
    if (!known) {
      std::fprintf(stderr, "%s: unknown or incomplete option %s\n", window, name.c_str());
      return false;
    }
    // The pre-increment consumes the value so it is never read as a switch; flags receive an empty
    // string.
    known->take(known->hasValue ? arguments[++i] : std::string());
  }
  if (!requiredName) return true;
  // The required value is checked only after every switch is read, so switch order does not
  // matter.
  if (required.empty()) std::fprintf(stderr, "%s: %s is required\n", window, requiredName);
  return !required.empty();
}

platform::MsgResult AnsweringDialogs::MessageBox(const std::string& text, platform::MsgButtons buttons,
                                                 platform::MsgIcon, const std::string&) {
  messages.push_back(text);
  // Yes/No boxes get Yes, or No when answerNo was given; any other set of buttons gets Ok.
  const bool yesNo = buttons == platform::MsgButtons::YesNo || buttons == platform::MsgButtons::YesNoCancel;
  if (!yesNo) return platform::MsgResult::Ok;
  return answerNo_ ? platform::MsgResult::No : platform::MsgResult::Yes;
}

std::string Json(const std::string& programText) {
  // Bytes of 0x80 and above are copied unescaped; only control bytes below 0x20 are escaped.
  const std::string text = Win1252ToUtf8(programText);
  std::string json = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\r': json += "\\r"; break;
      case '\n': json += "\\n"; break;
      case '\t': json += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

std::string Json(const std::vector<std::string>& texts) {
  std::string json = "[";
  // For example, {"a", "b"} gives ["a", "b"].
  for (size_t i = 0; i < texts.size(); ++i) json += (i ? ", " : "") + Json(texts[i]);
  return json + "]";
}

}  // namespace vantorra::harness
