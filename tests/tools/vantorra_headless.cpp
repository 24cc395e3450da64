// The program wired as vantorra is, without its window, for end-to-end checks from a shell:
//
//   vantorra-headless --program-folder DIR [--set NAME=VALUE] [--click NAME] [--polls N]
//                     [--print NAME] [--print-snapshot FIELD] [--pick TEXT] [--poll-interval MS]
//                     [--choose NAME=WORD] ...
//
// Steps run in order after the start-up. Message boxes print "MessageBox: TEXT" and get their
// most cautious answer; --polls runs the window's timers until N more poll ticks; --poll-interval
// makes the poll tick every MS milliseconds from then on, whatever interval the program sets (a
// lock-step stand-in then flies its half second a poll that much faster); --print
// writes NAME=TEXT (caption, text or value) with CR, LF and "\" escaped; --print-snapshot writes
// Snapshot.FIELD=VALUE of the poll decoded last; --pick makes TEXT the user's choice in the next
// file dialog (the load dialog's entry TEXT selected and loaded, or TEXT typed into the save
// dialog and saved); a file dialog without a pick is cancelled; --choose selects the first entry
// of the list NAME whose text up to its first blank is WORD (a runway by its name). Each file dialog prints
// "FileDialog: CAPTION". The normal unload ends it. An unknown switch, a missing value or a bad
// number (--polls and --poll-interval take whole numbers from 1) is refused with a message, the
// usage and exit 2 before anything starts; a control that is missing or cannot take the value
// ends the run with a message and exit 2.
#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/instance_guard.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/view/qt_instance_guard.h"
#include "app/view/qt_timer_driver.h"
#include "core/globals.h"
#include "core/trap.h"
#include "form/main_form.h"
#include "platform/dialogs.h"
#include "platform/file_size_limit.h"
#include "simlink/snapshot_state.h"

using namespace vantorra;

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

class PrintingDialogs final : public platform::Dialogs {
 public:
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon,
                                 const std::string&) override {
    std::cout << "MessageBox: " << Escaped(text) << std::endl;
    return platform::MostCautiousAnswer(buttons);
  }
  void ShowFileDialog(platform::FileDialog& dialog) override {
    std::cout << "FileDialog: " << Escaped(dialog.View().caption) << std::endl;
    if (!pick_) return dialog.PressCancel();
    const std::string text = *pick_;
    pick_.reset();
    platform::PickInFileDialog(dialog, text);
  }
  void Pick(const std::string& text) { pick_ = text; }

 private:
  std::optional<std::string> pick_;
};

// A whole number written in decimal, from min to max; nothing for any other text.
std::optional<long long> WholeNumber(std::string_view text, long long min, long long max) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

constexpr long long kMostPolls = 1000000000;
constexpr long long kLongestPollInterval = 600000;  // milliseconds

// "MilesOut(0)" names element 0 of MilesOut; "txtFindAirport" a control outside a group.
// Nothing for a name whose index is not a whole number.
struct ControlName {
  std::string name;
  int index = -1;
};
std::optional<ControlName> ParseControlName(const std::string& text) {
  const size_t open = text.find('(');
  if (open == std::string::npos) return ControlName{text};
  if (text.back() != ')') return std::nullopt;
  const auto index = WholeNumber(std::string_view(text).substr(open + 1, text.size() - open - 2), 0, 9999);
  if (!index) return std::nullopt;
  return ControlName{text.substr(0, open), static_cast<int>(*index)};
}

form::Control* Find(form::MainForm& f, const std::string& text) {
  const auto name = ParseControlName(text);
  if (!name) return nullptr;
  return name->index < 0 ? f.FindControl(name->name) : f.FindControl(name->name, name->index);
}

bool Set(form::Control& control, const std::string& value) {
  if (auto* list = dynamic_cast<form::ListControl*>(&control)) {
    if (list->Editable()) {
      list->SetText(value);
      return true;
    }
    for (int i = 0; i < list->ListCount(); ++i) {
      if (list->List(i) == value) {
        list->SetListIndex(i);
        return true;
      }
    }
    return false;
  }
  if (auto* text = dynamic_cast<form::TextBox*>(&control)) {
    text->SetText(value);
  } else if (auto* check = dynamic_cast<form::CheckBox*>(&control)) {
    const auto state = WholeNumber(value, 0, 2);
    if (!state) return false;
    check->SetValue(static_cast<Integer>(*state));
  } else if (auto* option = dynamic_cast<form::OptionButton*>(&control)) {
    option->SetValue(value == "1");
  } else if (auto* slider = dynamic_cast<form::Slider*>(&control)) {
    const auto position = WholeNumber(value, slider->Min(), slider->Max());
    if (!position) return false;
    slider->SetValue(static_cast<Long>(*position));
  } else {
    return false;
  }
  return true;
}

bool Choose(form::Control& control, const std::string& word) {
  auto* list = dynamic_cast<form::ListControl*>(&control);
  if (!list) return false;
  for (int i = 0; i < list->ListCount(); ++i) {
    if (list->List(i).substr(0, list->List(i).find(' ')) == word) {
      list->SetListIndex(i);
      return true;
    }
  }
  return false;
}

bool Click(form::Control& control) {
  if (auto* button = dynamic_cast<form::Button*>(&control)) {
    button->Click();
  } else if (auto* label = dynamic_cast<form::Label*>(&control)) {
    label->Click();
  } else if (auto* check = dynamic_cast<form::CheckBox*>(&control)) {
    check->SetValue(check->Value() == 1 ? 0 : 1);
  } else if (auto* option = dynamic_cast<form::OptionButton*>(&control)) {
    option->SetValue(true);
  } else {
    return false;
  }
  return true;
}

std::string Shown(const form::Control& control) {
  if (auto* list = dynamic_cast<const form::ListControl*>(&control)) return list->Text();
  if (auto* text = dynamic_cast<const form::TextBox*>(&control)) return text->Text();
  if (auto* check = dynamic_cast<const form::CheckBox*>(&control)) return std::to_string(check->Value());
  if (auto* option = dynamic_cast<const form::OptionButton*>(&control)) return option->Value() ? "1" : "0";
  if (auto* slider = dynamic_cast<const form::Slider*>(&control)) return std::to_string(slider->Value());
  if (auto* button = dynamic_cast<const form::Button*>(&control)) return button->Caption();
  if (auto* label = dynamic_cast<const form::Label*>(&control)) return label->Caption();
  return "";
}

// The decoded fields --print-snapshot knows, as text.
std::string SnapshotField(const SimSnapshot& s, const std::string& field, bool& known) {
  const std::map<std::string, std::function<std::string()>> fields = {
      {"Latitude", [&] { return std::to_string(s.Latitude); }},
      {"Longitude", [&] { return std::to_string(s.Longitude); }},
      {"Altitude", [&] { return std::to_string(s.Altitude); }},
      {"TrueHeading", [&] { return std::to_string(s.TrueHeading); }},
      {"Paused", [&] { return std::to_string(s.Paused); }},
      {"Nav1Frequency", [&] { return std::to_string(s.Nav1Frequency.ToDouble()); }},
      {"Com2", [&] { return std::to_string(s.Com2); }},
      {"Nav1Obs", [&] { return std::to_string(s.Nav1Obs); }},
      {"SurfaceLayerWindSpeed", [&] { return std::to_string(s.SurfaceLayerWindSpeed); }},
      {"SurfaceLayerWindDirection", [&] { return std::to_string(s.SurfaceLayerWindDirection); }},
      {"Visibility", [&] { return std::to_string(s.Visibility.ToDouble()); }},
      {"Clock", [&] {
         char text[32];
         std::snprintf(text, sizeof text, "%02d:%02d:%02d", s.ZuluHour, s.ZuluMinute, s.ClockSecond);
         return std::string(text);
       }},
  };
  const auto found = fields.find(field);
  known = found != fields.end();
  return known ? found->second() : "";
}

int Fail(const std::string& message) {
  std::cerr << "vantorra-headless: " << message << std::endl;
  return 2;
}

const char* const kUsage =
    "usage: vantorra-headless --program-folder DIR [steps...]\n"
    "  --set NAME=VALUE        set a control as a user does (NAME or NAME(i))\n"
    "  --click NAME            click a control\n"
    "  --choose NAME=WORD      select the entry of a list whose first word is WORD\n"
    "  --polls N               run until N more poll ticks (1 or more)\n"
    "  --poll-interval MS      make the poll tick every MS milliseconds (1 to 600000)\n"
    "  --print NAME            print NAME=TEXT of a control\n"
    "  --print-snapshot FIELD  print Snapshot.FIELD=VALUE of the poll decoded last\n"
    "  --pick TEXT             the user's choice in the next file dialog\n";

// Every switch known and followed by a value of its kind; the reason when not.
std::optional<std::string> ArgumentError(const std::vector<std::string>& arguments) {
  for (size_t i = 1; i < arguments.size(); i += 2) {
    const std::string& step = arguments[i];
    static const char* const kSteps[] = {"--program-folder", "--set",   "--click", "--polls",
                                         "--poll-interval",  "--print", "--print-snapshot", "--pick",
                                         "--choose"};
    if (std::find(std::begin(kSteps), std::end(kSteps), step) == std::end(kSteps)) return "unknown switch: " + step;
    if (i + 1 >= arguments.size()) return step + " needs a value";
    const std::string& value = arguments[i + 1];
    const auto bad = [&] { return "bad value for " + step + ": " + value; };
    if (step == "--polls" && !WholeNumber(value, 1, kMostPolls)) return bad();
    if (step == "--poll-interval" && !WholeNumber(value, 1, kLongestPollInterval)) return bad();
    const bool assigns = step == "--set" || step == "--choose";
    const bool namesControl = assigns || step == "--click" || step == "--print";
    const std::string name = assigns ? value.substr(0, value.find('=')) : value;
    if (assigns && value.find('=') == std::string::npos) return bad();
    if (namesControl && !ParseControlName(name)) return bad();
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  platform::FailWritesPastTheFileSizeLimit();  // as the program does: its writes are under test
  const std::vector<std::string> arguments(argv, argv + argc);
  if (const auto error = ArgumentError(arguments)) {
    std::cerr << "vantorra-headless: " << *error << "\n" << kUsage;
    return 2;
  }
  QCoreApplication application(argc, argv);

  ProgramFolder = app::ResolveProgramFolder(arguments);
  app::SetDataFolder(app::InstalledDataFolder());
  PrintingDialogs dialogs;
  platform::InstallDialogs(&dialogs);
  view::QtInstanceGuard guard(ProgramFolder);
  app::InstallInstanceGuard(&guard);

  form::MainForm form;
  form::InstallForm(&form);
  app::WireMainWindow();
  app::Main();
  view::QtTimerDriver timers(form);

  long long pollTicks = 0, stopAt = -1;
  form.FSPoll.OnTimer.Connect([&] {
    if (++pollTicks == stopAt) application.exit(0);
  });
  Long pollInterval = 0;
  form.FSPoll.Watch().Connect([&] {
    if (pollInterval > 0 && form.FSPoll.Interval() > 0 && form.FSPoll.Interval() != pollInterval)
      form.FSPoll.SetInterval(pollInterval);
  });

  int code = 0;
  for (size_t i = 1; i < arguments.size() && code == 0 && !form.Unloaded(); ++i) {
    const std::string& step = arguments[i];
    if (step == "--program-folder") {
      ++i;
      continue;
    }
    const std::string value = arguments[++i];  // every step has its value (ArgumentError)
    if (step == "--polls") {
      stopAt = pollTicks + *WholeNumber(value, 1, kMostPolls);
      application.exec();
      continue;
    }
    if (step == "--print-snapshot") {
      bool known = false;
      // After the poll's swap, the slot decoded last is the previous one.
      const std::string text = SnapshotField(PreviousSnapshot(), value, known);
      if (!known) {
        code = Fail("no snapshot field " + value);
      } else {
        std::cout << "Snapshot." << value << "=" << text << std::endl;
      }
      continue;
    }
    if (step == "--poll-interval") {
      pollInterval = static_cast<Long>(*WholeNumber(value, 1, kLongestPollInterval));
      if (form.FSPoll.Interval() > 0) form.FSPoll.SetInterval(pollInterval);
      continue;
    }
    if (step == "--pick") {
      dialogs.Pick(value);
      continue;
    }
    const std::string name = step == "--set" || step == "--choose" ? value.substr(0, value.find('=')) : value;
    form::Control* control = Find(form, name);
    if (!control) {
      code = Fail("no control " + name);
    } else if (step == "--set") {
      const bool done = Trap(name + "_Change", [&] { return Set(*control, value.substr(name.size() + 1)); });
      if (!done) code = Fail("cannot set " + value);
    } else if (step == "--choose") {
      const bool done = Trap(name + "_Click", [&] { return Choose(*control, value.substr(name.size() + 1)); });
      if (!done) code = Fail("cannot choose " + value);
    } else if (step == "--click") {
      if (!Trap(name + "_Click", [&] { return Click(*control); })) code = Fail("cannot click " + name);
    } else if (step == "--print") {
      std::cout << name << "=" << Escaped(Shown(*control)) << std::endl;
    }
  }
  form.Unload();
  return code;
}
