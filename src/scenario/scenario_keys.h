#pragma once
// The scenario file's keys: one table naming, for every key the program knows, its section, the
// control that holds its value and how the value is written and read. The writer walks the
// approach keys in their written order; the loader walks its own order (LoadOrder), which reads
// a few keys earlier than they are written and the pilot sections after the approach ones.
#include <span>
#include <string_view>

namespace vantorra::scenario {

enum class Kind {
  Switch,       // "1" checked, anything else unchecked
  SwitchOn,     // checked unless the value is exactly "0" (never written)
  Choice,       // an option button: "1" selected
  List,         // the first list entry equal to the value (case and blanks count)
  Text,         // a text box, as typed
  Picture,      // the pilot picture's path
  Reliability,  // the failure slider: a number from 1 to 99, else 99
  LogFormat,    // "1" selects the basic log book, anything else the detailed one
  Instructor,   // the instructor list's entry of that name, else unchanged
};

struct ScenarioKey {
  std::string_view section;  // as written: "[specific approach]"
  std::string_view key;
  std::string_view control;  // the control's name on the main window
  int index;                 // its index in a control group, -1 for none
  Kind kind;
  bool written;              // BuildScenarioText writes it
};

// What the loader does right after applying a key.
enum class Then { Nothing, AirportSearch, RandomFailuresHandling };

struct LoadStep {
  std::string_view section;
  std::string_view key;
  Then then = Then::Nothing;
};

// Every key: the written ones first, in file order, then the pilot sections.
std::span<const ScenarioKey> ScenarioKeys();
// The loader's order of keys.
std::span<const LoadStep> LoadOrder();
// The table's entry of a section and key as the table spells them; nullptr when none.
const ScenarioKey* FindScenarioKey(std::string_view section, std::string_view key);

}  // namespace vantorra::scenario
