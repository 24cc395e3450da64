#include "main_window_run.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/instance_guard.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/view/help_dialogs.h"
#include "app/view/main_window.h"
#include "app/view/qt_dialogs.h"
#include "app/view/qt_instance_guard.h"
#include "app/view/qt_timer_driver.h"
#include "app/view/runway_loader_dialog.h"
#include "approach/runway_loader.h"
#include "core/globals.h"
#include "form/main_form.h"
#include "logbook/log_book_windows.h"
#include "logbook/view/qt_log_book_windows.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/user_settings.h"
#include "simlink/snapshot_state.h"

namespace vantorra::harness {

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
  // The file and folder dialogs are the real windows; the watcher below plays the user in them.
  void ShowFileDialog(platform::FileDialog& dialog) override { windows_.ShowFileDialog(dialog); }
  std::string BrowseForFolder(const std::string& title, const std::string& startFolder) override {
    return windows_.BrowseForFolder(title, startFolder);
  }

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
  int32_t Open(const std::string& target, std::function<void()> /*refused*/) override {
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

// The whole screen as it stands once everything pending has been drawn.
void SaveScreen(const QString& path) {
  QApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(path);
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

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

// The pointer comes to rest over the widget.
void Hover(QWidget* widget) {
  if (widget) SendMouse(widget, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

// The pointer moves on.
void Leave(QWidget* widget) {
  if (!widget) return;
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(widget, &leave);
}

void Press(QWidget* widget) {
  if (!widget) return;
  Hover(widget);  // the pointer arrives over the button first
  SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  Leave(widget);
}

// The pointer rests on a widget until the window system asks for its tooltip.
void AskForToolTip(QWidget* widget) {
  if (!widget) return;
  const QPoint at(widget->width() / 2, widget->height() / 2);
  QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QCoreApplication::sendEvent(widget, &help);
}

QPushButton* ButtonShowing(QWidget* window, const QString& text) {
  for (auto* button : window->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Plays the user in the modal windows: each runs its own event loop, so a timer inside it
// photographs the window (once it has been drawn, a tick after it appeared) and closes it.
class ModalWatcher {
 public:
  ModalWatcher(QString out, QString scenario) : out_(std::move(out)), scenario_(std::move(scenario)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(400);
  }

 private:
  void Tick() {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    if (modal != seen_) {  // drawn by the next tick
      seen_ = modal;
      return;
    }
    const QString name = modal->objectName();
    if (name == "frmLoadRunways") {  // it closes itself when the load ends
      Picture("runway-loader.png");
      return;
    }
    if (name == "frmLoad") {
      Picture("load-dialog-open.png");  // as it opens: nothing chosen without a current scenario
      // The user picks the scenario asked for and loads it; without it, the dialog is cancelled.
      auto* files = modal->findChild<QListWidget*>("Files");
      const auto found = files ? files->findItems(scenario_, Qt::MatchExactly) : QList<QListWidgetItem*>();
      if (!found.isEmpty()) {
        files->setCurrentItem(found.front());
        QApplication::processEvents();
      }
      Picture("load-dialog.png");
      if (!found.isEmpty()) return modal->findChild<QPushButton*>("cmdLoad")->click();
      return modal->reject();
    }
    if (name == "frmBriefing") return Brief(modal);
    if (name == "frmGraph") return Analyze(modal);
    static const std::map<QString, const char*> pictures{
        {"frmTip", "tip.png"},         {"frmApproachDiagrams", "diagrams.png"}, {"frmSave", "save-dialog.png"},
        {"frmSimHelp", "simhelp.png"}, {"frmPilotLog", "pilotlog.png"}};
    const auto picture = pictures.find(name);
    if (picture != pictures.end()) Picture(picture->second);
    if (qobject_cast<QFileDialog*>(modal)) Picture("folder-dialog.png");
    if (name != "frmSave")
      if (auto* ok = ButtonShowing(modal, "OK")) return ok->click();
    modal->reject();
  }

  // The career analyzer opens on the landing scores; then a parameter that stayed 0 all along.
  void Analyze(QDialog* modal) {
    Picture("analyzer.png");
    auto* parameter = modal->findChild<QComboBox*>("cmbParameter");
    const int zero = parameter->findText("Ground strikes");
    parameter->setCurrentIndex(zero);
    emit parameter->activated(zero);
    Settle(200);
    Picture("analyzer-zero.png");
    modal->reject();
  }

  // The briefing loads the first log book it offers: its landings, then its flights.
  void Brief(QDialog* modal) {
    modal->findChild<QPushButton*>("cmdLoad")->click();
    Settle(200);
    Picture("briefing.png");
    modal->findChild<QPushButton*>("cmdFlights")->click();
    Settle(200);
    Picture("briefing-flights.png");
    modal->reject();
  }

  void Picture(const char* name) {
    if (taken_.insert(name).second) SaveScreen(out_ + "/" + name);
  }

  QString out_, scenario_;
  QTimer timer_;
  QPointer<QDialog> seen_;
  std::set<std::string> taken_;
};

}  // namespace

int RunMainWindow(const std::vector<std::string>& args) {
  const QString out = QString::fromStdString(Argument(args, "--png-dir", "."));
  const int sessionSeconds = std::stoi(Argument(args, "--session", "0"));
  const std::string approachAirport = Argument(args, "--approach", "");
  const std::string fsxFolder = Argument(args, "--fsx-folder", "");
  const QString scenario = QString::fromStdString(Argument(args, "--scenario", ""));
  const bool uploadMap = std::find(args.begin(), args.end(), "--upload-map") != args.end();
  QDir().mkpath(out);
  QFile::remove(out + "/messages.txt");
  QFile::remove(out + "/opened.txt");
  const auto save = [&](const char* name) { SaveScreen(out + "/" + name); };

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
  ListingShell listingShell(out + "/opened.txt");
  platform::InstallShell(&listingShell);

  form::MainForm form;
  form::InstallForm(&form);
  app::WireMainWindow();
  app::Main();

  if (!fsxFolder.empty()) form.txtFSXFolder.SetText(fsxFolder);
  view::MainWindow window(form);
  view::QtLogBookWindows logBookWindows;
  logBookWindows.SetParent(&window);
  logbook::InstallLogBookWindows(&logBookWindows);
  view::RunwayLoaderDialog runwayLoader(&window);
  approach::InstallRunwayLoaderWindow(&runwayLoader);
  view::QtTimerDriver timers(form);
  window.show();
  ModalWatcher watcher(out, scenario);

  const auto find = [&](const char* name) { return window.findChild<QWidget*>(name); };
  const auto tab = [&](int index) { return window.findChild<QWidget*>(QString("ButtonBar(%1)").arg(index)); };
  const auto openList = [&](const char* name, const char* picture) {
    auto* list = window.findChild<QComboBox*>(name);
    if (!list) return;
    list->showPopup();
    list->view()->scrollToTop();  // the first entries
    Settle();
    save(picture);
    list->hidePopup();
    Settle();
  };
  QTimer::singleShot(0, [&] {
    Settle(1500);  // the first sound-timer tick shows the tip; the watcher takes and closes it
    if (!scenario.isEmpty()) {
      Press(tab(2));
      Settle();
      Press(find("cmdLoadPilot"));  // returns when the watcher closed it
      Settle();
      Press(find("cmdSavePilot"));
      Settle();
    }
    const std::pair<int, const char*> pages[] = {{0, "info.png"}, {2, "preflight.png"}, {5, "livestats.png"},
                                                 {6, "credits.png"}};
    for (const auto& [index, name] : pages) {
      Press(tab(index));
      Settle();
      save(name);
    }
    if (auto* help = find("cmdSimHelp"); help && !help->isHidden()) {  // no simulator: the help button blinks
      Press(tab(5));
      for (const char* picture : {"livestats-blink-1.png", "livestats-blink-2.png"}) {
        const Long back = form.cmdSimHelp.BackColor();
        for (int wait = 0; wait < 25 && form.cmdSimHelp.BackColor() == back; ++wait) Settle(40);  // the next tick
        save(picture);
      }
    }

    Press(tab(2));
    Settle();
    Hover(tab(2));
    Settle(1200);  // the tabs' tooltip shows 800 ms after the pointer came
    save("tab-tooltip.png");
    Leave(tab(2));
    AskForToolTip(find("AutoLoadScenario"));
    Settle(700);
    save("tooltip.png");
    AskForToolTip(find("lblCurrentPilotFile"));
    Settle(700);
    save("scenario-tooltip.png");

    if (auto* airport = window.findChild<QLineEdit*>("txtFindAirport"); airport && !approachAirport.empty()) {
      airport->setFocus();
      airport->selectAll();
      Type(airport, QString::fromStdString(approachAirport));
    }
    Press(find("cmdFindAirport(0)"));
    Settle();
    save("preflight-airport.png");
    openList("MilesOut(1)", "runway-list.png");
    openList("SurfaceWindSpeed(1)", "wind-list.png");
    Press(find("cmdCheckLists(9)"));  // each returns when the watcher closed its window
    Settle();
    for (const char* viewer : {"cmdTraditionalLog", "cmdCareerAnalyzer", "cmdBriefing", "cmdViewLogBook"}) {
      Press(find(viewer));
      Settle();
    }

    Press(tab(5));
    Settle();
    Press(find("cmdSimHelp"));
    Settle();
    Press(find("cmdFSXFolder"));
    Settle();

    if (sessionSeconds > 0) {
      auto* connect = find("cmdConnect");
      Press(connect);
      Settle(sessionSeconds * 1000);
      save("session.png");
      WriteAircraft(out + "/aircraft.txt");
      Press(connect);
      Settle();
      if (uploadMap) {
        Press(tab(2));
        Settle();
        save("map-buttons.png");
        Press(find("cmdViewFlightRoute(0)"));
        for (int waited = 0; waited < 10000 && platform::CurrentHttpClient().Pending(); waited += 100) Settle(100);
        Settle();
        save("map-sent.png");
      }
    }
    window.close();  // Unload writes settings.ini
    QApplication::quit();
  });
  const int code = QApplication::exec();
  logbook::InstallLogBookWindows(nullptr);
  form.Unload();
  return code;
}

}  // namespace vantorra::harness
