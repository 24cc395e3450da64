/*
 * Reads and writes settings.ini through one table in which each row pairs a section and key with a
 * load function and a save function. The load function applies an INI entry to a main-window
 * control or a global; the save function returns the text to store. LoadSettingsTab parses the
 * whole file into the INI engine, then runs every row's load in table order. BuildSettingsText
 * walks a separate save order, finds each row by section and key, and writes sections with CRLF
 * line ends and quoted values.
 */
#include "app/settings_file.h"

#include <optional>
#include <vector>

#include "form/main_form.h"
#include "form/main_globals.h"
#include "ini/ini_engine.h"
#include "app/neighbour_services.h"
#include "core/checked.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra::app {


namespace {

using form::frmMain;
using form::MainForm;
using form::TextBox;

const char* const kCrLf = "\r\n";

std::string SettingsPath() { return ProgramFolder + "settings.ini"; }

// A numeric setting rounded to a 16-bit whole number, halves to even. A number outside the
// 16-bit range is numeric but has no value, so it matches none of the values a key knows.
struct Rounded {
  bool numeric = false;
  std::optional<Integer> value;
};

// An absent key and a non-numeric value both give the empty result, so callers use the numeric
// flag to tell "no usable number" from "number out of range".
Rounded RoundSetting(const IniEntry& entry) {
  if (!entry.Found() || !IsNumeric(entry.value)) return {};
  const double number = CDbl(entry.value);
  const double whole = std::nearbyint(number);
  // The range test uses the rounded whole number, so 32767.4 is kept as 32767 while 32767.6 rounds
  // to 32768 and gets no value; written as a negated test, it also sends NaN to the no-value case.
  if (!(whole >= -32768.0 && whole <= 32767.0)) return {true, std::nullopt};
  return {true, CInt(number)};
}

// A folder box: the trimmed value with a final separator, or cleared when the key is absent or
// empty (an empty folder stays empty across a save and a load).
void LoadFolder(TextBox MainForm::*box, const IniEntry& entry) {
  // A value of only spaces trims to empty and clears the box just like an absent key.
  const std::string value = Trim(entry.value);
  (frmMain().*box).SetText(entry.Found() && !value.empty() ? TidyFolder(value) : "");
}

// Saved trimmed but not tidied; LoadFolder adds the final separator back on the next load.
std::string SaveFolder(TextBox MainForm::*box) { return Trim((frmMain().*box).Text()); }

std::string Flag(bool on) { return on ? "1" : "0"; }

// load always receives the entry, found or not, and decides itself what an absent key means; save
// returns the raw value, which BuildSettingsText quotes.
struct SettingRow {
  const char* section;
  const char* key;
  void (*load)(const IniEntry& entry);
  std::string (*save)();
};

// In the order the loader reads them; PilotFile last, since loading a scenario replaces the
// INI engine's entry list.
const SettingRow kSettings[] = {
    {"FS Folders", "FS2002", [](const IniEntry& e) { LoadFolder(&MainForm::txtFS2002Folder, e); },
     [] { return SaveFolder(&MainForm::txtFS2002Folder); }},
    {"FS Folders", "FS2004", [](const IniEntry& e) { LoadFolder(&MainForm::txtFS2004Folder, e); },
     [] { return SaveFolder(&MainForm::txtFS2004Folder); }},
    {"FS Folders", "FSX", [](const IniEntry& e) { LoadFolder(&MainForm::txtFSXFolder, e); },
     [] { return SaveFolder(&MainForm::txtFSXFolder); }},
    {"FS Folders", "FlightPlan", [](const IniEntry& e) { LoadFolder(&MainForm::txtFlightPlanFolder, e); },
     [] { return SaveFolder(&MainForm::txtFlightPlanFolder); }},
    {"Misc", "AutoLoadScenarioFileName",
     [](const IniEntry& e) { AutoLoadScenarioFileName = e.Found() ? e.value : ""; },
     [] { return AutoLoadScenarioFileName; }},
    {"Misc", "TransitionAltitude",
     [](const IniEntry& e) {
       if (e.Found()) frmMain().txtTransitionAltitude.SetText(e.value);
     },
     [] { return frmMain().txtTransitionAltitude.Text(); }},
    {"Misc", "EndFlight",
     [](const IniEntry& e) {
       const Rounded rounded = RoundSetting(e);
       // Only 1 and 2 select an option: an optional without a value never equals 1 or 2, so an
       // absent, non-numeric or out-of-range entry, or 0, keeps the current choice. For example
       // EndFlight=1.5 rounds half to even to 2 and selects option 2.
       if (rounded.value == 1 || rounded.value == 2) frmMain().EndFlightWhen(*rounded.value).SetValue(true);
     },
     [] {
       auto& f = frmMain();
       // Option 0 saves "0", option 1 saves "1", and any other state, none selected included,
       // saves "2".
       return std::string(f.EndFlightWhen(0).Value() ? "0" : f.EndFlightWhen(1).Value() ? "1" : "2");
     }},
    {"Misc", "LoadFSXPlanOnConnect",
     [](const IniEntry& e) {
       // Only 1 checks the box; 0 or an absent key leaves it as it was rather than clearing it.
       if (RoundSetting(e).value == 1) frmMain().chkLoadFSXPlanOnConnect.SetValue(1);
     },
     [] { return Flag(frmMain().chkLoadFSXPlanOnConnect.Checked()); }},
    {"Misc", "SpokenTips",
     [](const IniEntry& e) {
       const Rounded rounded = RoundSetting(e);
       // Any numeric value decides the box, out-of-range ones included: 1 checks it and every
       // other number clears it; a missing or non-numeric entry leaves it alone.
       if (rounded.numeric) frmMain().chkSpokenTips.SetValue(rounded.value == 1 ? 1 : 0);
     },
     [] { return Flag(frmMain().chkSpokenTips.Checked()); }},
    {"Voice", "Mode",
     [](const IniEntry& e) {
       const Rounded rounded = RoundSetting(e);
       // A missing or non-numeric mode falls back to item 0, while a numeric one outside 0 to 2
       // keeps the current item.
       if (!rounded.numeric) {
         frmMain().lstVoiceCommand.SetListIndex(0);
       } else if (rounded.value && *rounded.value >= 0 && *rounded.value <= 2) {
         frmMain().lstVoiceCommand.SetListIndex(*rounded.value);
       }
     },
     [] { return std::to_string(frmMain().lstVoiceCommand.ListIndex()); }},
    {"Pilot", "PilotFile",
     [](const IniEntry& e) {
       SettingsPilotFile = e.Found() ? e.value : "";
       if (!SettingsPilotFile.empty()) Pages().LoadScenarioData(SettingsPilotFile);
     },
     [] { return SettingsPilotFile; }},
};

// The order of the written file: the sections in turn, each with its keys in this order.
const char* const kSaveOrder[][2] = {
    {"FS Folders", "FS2004"},
    {"FS Folders", "FSX"},
    {"FS Folders", "FS2002"},
    {"FS Folders", "FlightPlan"},
    {"Misc", "EndFlight"},
    {"Misc", "AutoLoadScenarioFileName"},
    {"Misc", "TransitionAltitude"},
    {"Misc", "LoadFSXPlanOnConnect"},
    {"Misc", "SpokenTips"},
    {"Voice", "Mode"},
    {"Pilot", "PilotFile"},
};

// Comparing string_view with the const char* fields compares text, not pointers. Every pair in
// kSaveOrder needs a row here, or building the text throws.
const SettingRow& Row(std::string_view section, std::string_view key) {
  for (const auto& row : kSettings) {
    if (row.section == section && row.key == key) return row;
  }
  throw RuntimeFault(fault::SubscriptOutOfRange, "Subscript out of range");
}

}  // namespace

std::string QuoteSettingValue(const std::string& value) {
  // For example a,b is written as "a,b" with the quotes, while a value without these marks is
  // written bare.
  const bool endsEarly = value.find_first_of(";,") != std::string::npos || value.find("//") != std::string::npos;
  return endsEarly ? "\"" + value + "\"" : value;
}

bool LoadSettingsTab() {
  return Trap("LoadSettingsTab", [] {
    // Existence is checked first so that a missing file shows no box; only a file that exists but
    // cannot be read gets ReadFileOrTell's message.
    const bool present = FileExists(SettingsPath());
    const auto text = present ? ReadFileOrTell(SettingsPath(), "The settings were not loaded: the program starts with "
                                                               "its defaults and leaves the file as it is.")
                              : std::nullopt;
    if (!text) {
      frmMain().GetFSRegistryValues();
      // Both cases take the folders from the registry; a missing file returns true so the defaults
      // are saved at the end, an unreadable one returns false so it is not overwritten.
      return !present;
    }
    ParseINIContent(*text, true);
    for (const auto& row : kSettings) row.load(GetValueFromINI(row.section, row.key));
    return true;
  });
}

std::string BuildSettingsText() {
  std::string text;
  std::string section;
  for (const auto& [rowSection, key] : kSaveOrder) {
    // A header is written whenever the section changes, so the keys of one section must stay
    // adjacent in kSaveOrder or that section would appear twice.
    if (section != rowSection) {
      if (!section.empty()) text += kCrLf;
      section = rowSection;
      text += "[" + section + "]" + kCrLf;
    }
    text += std::string(key) + "=" + QuoteSettingValue(Row(rowSection, key).save()) + kCrLf;
  }
  // The extra CRLF ends the file with a blank line, the same gap that separates sections, e.g.
  // "[Pilot]\r\nPilotFile=\r\n\r\n".
  return text + kCrLf;
}

void SaveSettingsTab() {
  Trap("SaveSettingsTab", [] {
    // The text is built before the write starts, so a throw from Row stops the save before the
    // file is touched.
    WriteFileOrTell(SettingsPath(), BuildSettingsText(), "The settings of this session were not saved.");
  });
}

}  // namespace vantorra::app
