// vantorra-harness: runs the program's real wiring and main window under a window system and
// takes pictures of what a user sees.
//
//   vantorra-harness --window main --program-folder DIR --png-dir OUT [--scenario NAME]
//                    [--session SECONDS] [--approach ICAO --fsx-folder DIR]
//   vantorra-harness --window pilotlog --dat FILE --pilot NAME [--aircraft TITLE] [--page N]
//                    [--print-pdf OUT] [--png OUT] [--dump]        (tests/harness/pilot_log_window.h)
//   vantorra-harness --window graph --dat FILE [--aircraft T] [--parameter NAME] [--scroll V]
//                    [--png OUT] [--dump]                          (tests/harness/graph_window.h)
//   vantorra-harness --window briefing --program-folder DIR [--load N] [--category 1|2|3]
//                    [--png OUT] [--dump]                          (tests/harness/briefing_window.h)
//   vantorra-harness --window updater --download-file URL --location PATH ... (tests/harness/updater_window.h)
//
// Message boxes are answered with their most cautious button and their texts written to
// OUT/messages.txt. The pictures: tip.png (the first start's tip, then OK), info.png,
// preflight.png, livestats.png, credits.png (each after a mouse press on its tab),
// diagrams.png; with --scenario, first load-dialog.png (the scenario frame's Load button, the
// entry NAME selected, then loaded) and save-dialog.png (its Save button, then Cancel); with
// --approach, the ICAO code typed into the approach page's airport box and the find button
// pressed (approach.png), the simulator folder taken from --fsx-folder; with --session,
// session.png after Connect and SECONDS of polling, and aircraft.txt with the aircraft as the
// program decoded it last, then Disconnect and the window's close; with --upload-map as well,
// after the Disconnect the pre-flight page (map-buttons.png), then "Save & View Map of Flight"
// pressed and its answer awaited (map-sent.png); the pages the program opens are written to
// OUT/opened.txt instead of being opened.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../harness/briefing_window.h"
#include "../harness/graph_window.h"
#include "../harness/pilot_log_window.h"
#include "../harness/updater_window.h"
#include "app/instance_guard.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/view/help_dialogs.h"
#include "app/view/main_window.h"
#include "app/view/program_font.h"
#include "app/view/qt_dialogs.h"
#include "app/view/qt_instance_guard.h"
#include "app/view/qt_timer_driver.h"
#include "core/globals.h"
#include "form/main_form.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/user_settings.h"
#include "simlink/snapshot_state.h"

using namespace vantorra;

namespace {

class CautiousDialogs : public platform::Dialogs {
 public:
  explicit CautiousDialogs(QString path) : path_(std::move(path)) {}
  platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons buttons, platform::MsgIcon,
                                 const std::string& title) override {
    QFile file(path_);
    if (file.open(QIODevice::Append | QIODevice::Text))
      file.write((ToQt(title) + ": " + ToQt(text) + "\n").toUtf8());
    return platform::MostCautiousAnswer(buttons);
  }
  // The file dialogs are the real windows; the watcher below plays the user in them.
  void ShowFileDialog(platform::FileDialog& dialog) override { windows_.ShowFileDialog(dialog); }

 private:
  QString path_;
  view::QtDialogs windows_;
};

// A settings store of the run alone: the first start of a new user, whoever runs the harness.
class FreshUserSettings : public platform::UserSettings {
 public:
  std::optional<std::string> Read(const std::string& section, const std::string& key) override {
    const auto it = values_.find(section + "/" + key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    values_[section + "/" + key] = value;
  }

 private:
  std::map<std::string, std::string> values_;
};

// Writes each page or file the program opens to a file, one a line, and opens nothing.
class ListingShell final : public platform::Shell {
 public:
  explicit ListingShell(QString path) : path_(std::move(path)), programs_(platform::CurrentShell()) {}
  int32_t Open(const std::string& target) override {
    QFile file(path_);
    if (file.open(QIODevice::Append)) file.write(QByteArray::fromStdString(target + "\n"));
    return platform::kShellOpened;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder) override {
    return programs_.StartProgram(program, arguments, workingFolder);
  }

 private:
  QString path_;
  platform::Shell& programs_;
};

std::string Argument(const std::vector<std::string>& args, const std::string& name, const std::string& fallback) {
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return fallback;
}

void Settle(int ms = 300) {
  QTimer wait;
  wait.setSingleShot(true);
  QEventLoop loop;
  QObject::connect(&wait, &QTimer::timeout, &loop, &QEventLoop::quit);
  wait.start(ms);
  loop.exec();
}

// Types text into a widget key by key, as a user does.
void Type(QWidget* widget, const QString& text) {
  if (!widget) return;
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(widget, &release);
  }
}

// The decoded aircraft of the last poll, one value a line.
void WriteAircraft(const QString& path) {
  const SimSnapshot& s = PreviousSnapshot();  // after the poll's swap
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  file.write(QString("Latitude=%1\nLongitude=%2\nAltitude=%3\nTrueHeading=%4\nPaused=%5\nNav1Frequency=%6\n"
                     "Com2=%7\nNav1Obs=%8\nSurfaceLayerWind=%9/%10\nVisibility=%11\nClock=%12:%13:%14\n")
                 .arg(s.Latitude, 0, 'f', 6)
                 .arg(s.Longitude, 0, 'f', 6)
                 .arg(s.Altitude)
                 .arg(s.TrueHeading)
                 .arg(s.Paused)
                 .arg(s.Nav1Frequency.ToDouble(), 0, 'f', 2)
                 .arg(s.Com2, 4, 16, QChar('0'))
                 .arg(s.Nav1Obs)
                 .arg(s.SurfaceLayerWindSpeed)
                 .arg(s.SurfaceLayerWindDirection)
                 .arg(s.Visibility.ToDouble(), 0, 'f', 2)
                 .arg(s.ZuluHour, 2, 10, QChar('0'))
                 .arg(s.ZuluMinute, 2, 10, QChar('0'))
                 .arg(s.ClockSecond, 2, 10, QChar('0'))
                 .toUtf8());
}

void Press(QWidget* widget) {
  if (!widget) return;
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);  // the pointer arrives over the button first
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
  QEvent leave(QEvent::Leave);  // the pointer moves on
  QCoreApplication::sendEvent(widget, &leave);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Read before Qt takes the switches it knows (-session among them) out of argv.
  const std::vector<std::string> args(argv, argv + argc);
  QApplication application(argc, argv);
  view::UseProgramFont();
  const std::string windowName = Argument(args, "--window", "main");
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (windowName == "pilotlog") return vantorra::harness::RunPilotLogWindow(rest);
  if (windowName == "graph") return vantorra::harness::RunGraphWindow(rest);
  if (windowName == "briefing") return vantorra::harness::RunBriefingWindow(rest);
  if (windowName == "updater") return vantorra::harness::RunUpdaterWindow(rest);
  if (windowName != "main") {
    std::fprintf(stderr, "vantorra-harness: --window main, pilotlog, graph, briefing or updater\n");
    return 2;
  }
  const QString out = QString::fromStdString(Argument(args, "--png-dir", "."));
  const int sessionSeconds = std::stoi(Argument(args, "--session", "0"));
  const std::string approachAirport = Argument(args, "--approach", "");
  const std::string fsxFolder = Argument(args, "--fsx-folder", "");
  const QString scenario = QString::fromStdString(Argument(args, "--scenario", ""));
  const bool uploadMap = std::find(args.begin(), args.end(), "--upload-map") != args.end();
  QDir().mkpath(out);
  QFile::remove(out + "/messages.txt");
  const auto save = [&](QWidget* widget, const char* name) {
    if (widget) widget->grab().save(out + "/" + name);
  };

  ProgramFolder = app::ResolveProgramFolder(args);
  app::SetDataFolder(app::InstalledDataFolder());
  CautiousDialogs dialogs(out + "/messages.txt");
  platform::InstallDialogs(&dialogs);
  FreshUserSettings settings;
  platform::InstallUserSettings(&settings);
  view::QtInstanceGuard guard(ProgramFolder);
  app::InstallInstanceGuard(&guard);
  view::QtHelpWindows helpWindows;
  app::InstallHelpWindows(&helpWindows);
  QFile::remove(out + "/opened.txt");
  ListingShell listingShell(out + "/opened.txt");
  if (uploadMap) platform::InstallShell(&listingShell);

  form::MainForm form;
  form::InstallForm(&form);
  app::WireMainWindow();
  app::Main();

  if (!fsxFolder.empty()) form.txtFSXFolder.SetText(fsxFolder);
  view::MainWindow window(form);
  view::QtTimerDriver timers(form);
  window.show();

  // Modal windows run their own event loop: a watcher inside it photographs and closes them.
  std::map<QString, const char*> modalPictures{{"frmTip", "tip.png"}, {"frmApproachDiagrams", "diagrams.png"}};
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    if (modal->objectName() == "frmLoadRunways") return;  // it closes itself when the load ends
    if (modal->objectName() == "frmLoad") {
      // The user picks the scenario asked for and loads it; without it, the dialog is cancelled.
      auto* files = modal->findChild<QListWidget*>("Files");
      const auto found = files ? files->findItems(scenario, Qt::MatchExactly) : QList<QListWidgetItem*>();
      if (!found.isEmpty()) files->setCurrentItem(found.front());
      save(modal, "load-dialog.png");
      if (!found.isEmpty()) return modal->findChild<QPushButton*>("cmdLoad")->click();
      return modal->reject();
    }
    if (modal->objectName() == "frmSave") {
      save(modal, "save-dialog.png");
      return modal->reject();
    }
    const auto picture = modalPictures.find(modal->objectName());
    if (picture != modalPictures.end()) save(modal, picture->second);
    for (auto* button : modal->findChildren<QPushButton*>())
      if (button->text() == "OK") return button->click();
    modal->reject();
  });
  watcher.start(400);

  const auto tab = [&](int index) { return window.findChild<QWidget*>(QString("ButtonBar(%1)").arg(index)); };
  QTimer::singleShot(0, [&] {
    Settle(1500);  // the first sound-timer tick shows the tip; the watcher takes and closes it
    if (!scenario.isEmpty()) {
      Press(tab(2));
      Settle();
      Press(window.findChild<QWidget*>("cmdLoadPilot"));  // returns when the watcher closed it
      Settle();
      Press(window.findChild<QWidget*>("cmdSavePilot"));
      Settle();
    }
    const std::pair<int, const char*> pages[] = {{0, "info.png"}, {2, "preflight.png"}, {5, "livestats.png"},
                                                 {6, "credits.png"}};
    for (const auto& [index, name] : pages) {
      Press(tab(index));
      Settle();
      save(&window, name);
    }
    Press(tab(2));
    Settle();
    Press(window.findChild<QWidget*>("cmdCheckLists(9)"));  // returns when the watcher closed it
    Settle();
    if (!approachAirport.empty()) {
      auto* airport = window.findChild<QLineEdit*>("txtFindAirport");
      if (airport) airport->setFocus();
      Type(airport, QString::fromStdString(approachAirport));
      Press(window.findChild<QWidget*>("cmdFindAirport(0)"));
      Settle();
      save(&window, "approach.png");
    }
    if (sessionSeconds > 0) {
      if (approachAirport.empty()) Press(tab(5));
      auto* connect = window.findChild<QWidget*>("cmdConnect");
      Press(connect);
      Settle(sessionSeconds * 1000);
      save(&window, "session.png");
      WriteAircraft(out + "/aircraft.txt");
      Press(connect);
      Settle();
      if (uploadMap) {
        Press(tab(2));
        Settle();
        save(&window, "map-buttons.png");
        Press(window.findChild<QWidget*>("cmdViewFlightRoute(0)"));
        for (int waited = 0; waited < 10000 && platform::CurrentHttpClient().Pending(); waited += 100) Settle(100);
        Settle();
        save(&window, "map-sent.png");
      }
    }
    window.close();  // Unload writes settings.ini
    QApplication::quit();
  });
  const int code = application.exec();
  form.Unload();
  return code;
}
