/*
 * Builds scenario file text from the main window: BuildScenarioText walks the key table, skips
 * keys that are not written and asks WrittenValue for each control's text by kind.
 */
#include "scenario/scenario_text.h"

#include "scenario/key_control.h"
#include "scenario/scenario_keys.h"

namespace vantorra::scenario {
namespace {

std::string WrittenValue(const ScenarioKey& key) {
  switch (key.kind) {
    case Kind::Switch: return KeyControl<form::CheckBox>(key).Checked() ? "1" : "0";
    case Kind::Choice: return KeyControl<form::OptionButton>(key).Value() ? "1" : "0";
    case Kind::List: return KeyControl<form::ListControl>(key).Text();
    case Kind::Text: return KeyControl<form::TextBox>(key).Text();
    // Kinds without a case here throw if a table entry marks them written.
    default: throw RuntimeFault(fault::InvalidCall, "Key " + std::string(key.key) + " is never written");
  }
}

}  // namespace

std::string BuildScenarioText() {
  std::string text;
  std::string_view section;
  for (const auto& key : ScenarioKeys()) {
    if (!key.written) continue;
    // A header starts at each change of section, so a section split across the table gets two
    // headers.
    if (key.section != section) {
      if (!text.empty()) text += "\r\n";
      section = key.section;
      text.append(section).append("\r\n");
    }
    text.append(key.key).append("=").append(WrittenValue(key)).append("\r\n");
  }
  return text;
}

}  // namespace vantorra::scenario
