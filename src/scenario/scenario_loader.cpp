/*
 * Loads a scenario file into the main window. After the file is parsed, LoadScenarioData walks
 * LoadOrder(). For each step it looks up the key and hands its value to Apply, which writes it
 * through the control used by that key's kind. The step's follow-up then runs, and it sees every
 * control set so far. The file becomes current only after every step has been applied.
 */
#include "scenario/scenario_loader.h"

#include "form/main_form.h"
#include "form/main_globals.h"
#include "ini/ini_engine.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/text.h"
#include "core/trap.h"
#include "scenario/current_scenario.h"
#include "scenario/key_control.h"
#include "scenario/pilot_picture.h"
#include "scenario/scenario_keys.h"
#include "scenario/scenario_values.h"

namespace vantorra::scenario {
namespace {

using form::frmMain;

// The box is cleared first and then checked, so a box that stays checked runs its Click twice.
void ApplySwitch(form::CheckBox& box, bool on) {
  box.SetValue(0);
  if (on) box.SetValue(1);
}

// Shows the pilot image only for a non-blank value that names an existing file; any other value
// hides the image and clears its label.
void ApplyPicture(const std::string& value) {
  if (!Trim(value).empty() && FileExists(value)) {
    SetPilotImage(value);
    return;
  }
  frmMain().PilotImage.SetVisible(false);
  frmMain().lblPilotImage.SetCaption("");
}

void Apply(const ScenarioKey& key, const std::string& value) {
  switch (key.kind) {
    case Kind::Switch: ApplySwitch(KeyControl<form::CheckBox>(key), SwitchIsOn(value)); break;
    case Kind::SwitchOn: ApplySwitch(KeyControl<form::CheckBox>(key), SwitchOnIsOn(value)); break;
    case Kind::Choice: {
      auto& option = KeyControl<form::OptionButton>(key);
      // Cleared first and set only for exactly "1", so "true" or " 1" leave it cleared.
      option.SetValue(false);
      if (value == "1") option.SetValue(true);
      break;
    }
    case Kind::List: {
      // Not ListControl::SetText: that matches without regard to case and faults on a text
      // that is no entry, where an entry must match exactly and a stranger changes nothing.
      auto& list = KeyControl<form::ListControl>(key);
      const int entry = FirstEqualEntry(list, value);
      // A value matching no entry gives -1 and leaves the current selection as it was.
      if (entry >= 0) list.SetListIndex(entry);
      break;
    }
    case Kind::Text: {
      auto& box = KeyControl<form::TextBox>(key);
      // Cleared first, so a blank or all-blank value leaves the box empty rather than keeping old
      // text.
      box.SetText("");
      if (!Trim(value).empty()) box.SetText(value);
      break;
    }
    case Kind::Picture: ApplyPicture(value); break;
    case Kind::Reliability: {
      auto& slider = KeyControl<form::Slider>(key);
      // Moved to 99 before the parsed value; text without a number from 1 to 99, such as "0" or
      // "150", gives 99.
      slider.SetValue(99);
      slider.SetValue(ReliabilityFromText(value));
      break;
    }
    case Kind::LogFormat:
      (value == "1" ? frmMain().optBasicLog : frmMain().optDetailedLog).SetValue(true);
      break;
    case Kind::Instructor:
      if (!Trim(value).empty()) frmMain().FindAndSetInstructor(value);
      break;
  }
}

void RunFollowUp(Then then) {
  auto& f = frmMain();
  switch (then) {
    case Then::Nothing: break;
    case Then::AirportSearch:
      if (!Trim(f.txtFindAirport.Text()).empty()) f.cmdFindAirport(0).Click();
      break;
    case Then::RandomFailuresHandling: f.WantRandomFailures_Click(); break;
  }
}

}  // namespace

void LoadScenarioData(const std::string& path) {
  Trap("LoadScenarioData", [&] {
    if (!FileExists(path)) return;
    const auto text = ReadFileOrTell(path, "The scenario was not loaded.");
    if (!text) return;
    ParseINIContent(*text, true);
    for (const auto& step : LoadOrder()) {
      const ScenarioKey* key = FindScenarioKey(step.section, step.key);
      if (!key) throw RuntimeFault(fault::InvalidCall, "No scenario key " + std::string(step.key));
      Apply(*key, GetValueFromINI(key->section, key->key).value);
      RunFollowUp(step.then);
    }
    MakeCurrentScenario(path);
    // An exact, case-sensitive comparison with the start-up file name.
    frmMain().AutoLoadScenario.SetValue(path == AutoLoadScenarioFileName ? 1 : 0);
  });
}

}  // namespace vantorra::scenario
