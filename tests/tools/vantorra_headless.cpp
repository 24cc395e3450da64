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
// dialog and saved); a file dialog without a pick is cancelled; --choose selects the first entry of
// the list NAME whose text up to its first blank is WORD (a runway by its name). Each file dialog prints
// "FileDialog: CAPTION". The normal unload ends it.
#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <map>
#include <iostream>
#include <optional>
#include <string>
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

// "MilesOut(0)" names element 0 of MilesOut; "txtFindAirport" a control outside a group.
form::Control* Find(form::MainForm& f, const std::string& name) {
  const size_t open = name.find('(');
  if (open == std::string::npos || name.back() != ')') return f.FindControl(name);
  return f.FindControl(name.substr(0, open), std::stoi(name.substr(open + 1)));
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
    check->SetValue(static_cast<Integer>(std::stoi(value)));
  } else if (auto* option = dynamic_cast<form::OptionButton*>(&control)) {
    option->SetValue(value == "1");
  } else if (auto* slider = dynamic_cast<form::Slider*>(&control)) {
    slider->SetValue(std::stoi(value));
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

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const std::vector<std::string> arguments(argv, argv + argc);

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
    if (i + 1 >= arguments.size()) {
      code = Fail(step + " needs a value");
      break;
    }
    const std::string value = arguments[++i];
    if (step == "--polls") {
      stopAt = pollTicks + std::stoll(value);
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
      pollInterval = std::stoi(value);
      if (form.FSPoll.Interval() > 0) form.FSPoll.SetInterval(pollInterval);
      continue;
    }
    if (step == "--pick") {
      dialogs.Pick(value);
      continue;
    }
    const bool named = step == "--set" || step == "--choose";
    const std::string name = named ? value.substr(0, value.find('=')) : value;
    form::Control* control = Find(form, name);
    if (!control) {
      code = Fail("no control " + name);
    } else if (step == "--set") {
      const bool done = value.find('=') != std::string::npos &&
                        Trap(name + "_Change", [&] { return Set(*control, value.substr(value.find('=') + 1)); });
      if (!done) code = Fail("cannot set " + value);
    } else if (step == "--choose") {
      const bool done = value.find('=') != std::string::npos &&
                        Trap(name + "_Click", [&] { return Choose(*control, value.substr(value.find('=') + 1)); });
      if (!done) code = Fail("cannot choose " + value);
    } else if (step == "--click") {
      if (!Trap(name + "_Click", [&] { return Click(*control); })) code = Fail("cannot click " + name);
    } else if (step == "--print") {
      std::cout << name << "=" << Escaped(Shown(*control)) << std::endl;
    } else {
      code = Fail("unknown step " + step);
    }
  }
  form.Unload();
  return code;
}
