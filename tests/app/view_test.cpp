#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "app/view/main_window.h"
#include "app/view/program_font.h"
#include "form/file_dialogs.h"
#include "form/view/elided_label.h"
#include "form/view/visible_text.h"
#include "scenario/current_scenario.h"
#include "scenario/pilot_picture.h"
#include "controls/view/shaded_button.h"
#include "controls/view/web_button.h"
#include "app/view/qt_instance_guard.h"
#include "app/view/qt_file_dialog.h"
#include "app/view/qt_timer_driver.h"
#include "app/view/runway_loader_dialog.h"
#include "app_fixture.h"

using namespace vantorra;
using vantorra::testsupport::AppTest;

namespace {

class View : public AppTest {
 protected:
  View() = default;  // the window alone: no handler of the program runs behind the controls

  template <class W>
  W* WidgetShowing(view::MainWindow& window, const QString& text) {
    for (W* widget : window.findChildren<W*>()) {
      if (widget->text() == text) return widget;
    }
    return nullptr;
  }
};

// The mean of an image's red, green and blue over all its pixels.
double Brightness(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      sum += c.red() + c.green() + c.blue();
    }
  return sum / (3.0 * image.width() * image.height());
}

}  // namespace

TEST_F(View, ShowsTheModelAndHandsUserActionsToIt) {
  view::MainWindow window(f());
  EXPECT_EQ(window.windowTitle(), "Vantorra PRO 2015");

  f().lblStatus.SetCaption("Status: Monitoring FSX");
  EXPECT_NE(WidgetShowing<QLabel>(window, "Status: Monitoring FSX"), nullptr);

  int clicks = 0;
  f().cmdConnect.OnClick.Connect([&] { ++clicks; });
  controls::WebButton* connect = nullptr;
  for (auto* button : window.findChildren<controls::WebButton*>())
    if (button->Properties().caption == "Connect") connect = button;
  ASSERT_NE(connect, nullptr);
  emit connect->Click();
  EXPECT_EQ(clicks, 1);

  // A change made by code shows without running the widget's own signal back into the model.
  int boxClicks = 0;
  f().AutoTuneILS.OnClick.Connect([&] { ++boxClicks; });
  f().AutoTuneILS.SetValue(1);
  auto* ils = WidgetShowing<QCheckBox>(window, "ILS");
  ASSERT_NE(ils, nullptr);
  EXPECT_TRUE(ils->isChecked());
  EXPECT_EQ(boxClicks, 1);
  ASSERT_TRUE(ils->isEnabled());
  ils->click();  // the user's click
  EXPECT_FALSE(ils->isChecked());
  EXPECT_EQ(f().AutoTuneILS.Value(), 0);
  EXPECT_EQ(boxClicks, 2);
}

TEST_F(View, TypedLettersOfTheIcaoBoxesBecomeCapitalsPastedTextStays) {
  view::MainWindow window(f());
  for (form::TextBox* model : {&f().txtFindAirport, &f().txtRandomAirportPrefix}) {
    model->SetText("K");
    auto* box = WidgetShowing<QLineEdit>(window, "K");
    ASSERT_NE(box, nullptr);
    box->end(false);
    for (const QChar c : QString("g1r")) {
      QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(model->Text(), "KG1R");
    QGuiApplication::clipboard()->setText("egll");
    box->paste();
    EXPECT_EQ(model->Text(), "KG1Regll");
    model->SetText("");
  }
}

// The performance-data line stands under the status line, outside the pages, so it is seen on
// whichever page the pilot has open; hidden, it takes no room from the status.
TEST_F(View, ThePerformanceDataLineShowsUnderTheStatusOnEveryPage) {
  view::MainWindow window(f());
  f().lblStatus.SetCaption("Status: Monitoring FSX");
  window.show();
  QCoreApplication::processEvents();
  auto* status = WidgetShowing<QLabel>(window, "Status: Monitoring FSX");
  ASSERT_NE(status, nullptr);
  const int statusAlone = status->mapTo(&window, QPoint()).y();

  const QString notice = "No performance data for Mystery Jet: speed checks are off";
  f().lblPerformanceData.SetCaption(notice.toStdString());
  f().lblPerformanceData.SetVisible(true);
  QCoreApplication::processEvents();
  auto* line = WidgetShowing<QLabel>(window, notice);
  ASSERT_NE(line, nullptr);
  for (form::Frame* page : {&f().FrameInfo, &f().FramePreFlight, &f().FrameStats}) {
    for (form::Frame* other : {&f().FrameInfo, &f().FramePreFlight, &f().FrameStats}) other->SetVisible(other == page);
    QCoreApplication::processEvents();
    EXPECT_TRUE(line->isVisible()) << page->Name();
  }
  EXPECT_GT(line->mapTo(&window, QPoint()).y(), status->mapTo(&window, QPoint()).y());
  EXPECT_LE(line->mapTo(&window, QPoint(0, line->height())).y(), window.height());

  f().lblPerformanceData.SetVisible(false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(line->isVisible());
  EXPECT_EQ(status->mapTo(&window, QPoint()).y(), statusAlone);
}

TEST_F(View, PagesNeverShownHaveNoWidgets) {
  view::MainWindow window(f());
  EXPECT_EQ(WidgetShowing<QCheckBox>(window, "Monitor Engines"), nullptr);
  EXPECT_EQ(WidgetShowing<QCheckBox>(window, "Background Chatter"), nullptr);
  EXPECT_NE(WidgetShowing<QCheckBox>(window, "Gusts"), nullptr);
}

TEST_F(View, TimersRunOnQtTimers) {
  view::QtTimerDriver driver(f());
  int ticks = 0;
  f().FSToolTipTimer.OnTimer.Connect([&] { ++ticks; });
  f().FSToolTipTimer.SetInterval(1);
  f().FSToolTipTimer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (ticks < 2 && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  f().FSToolTipTimer.SetEnabled(false);
  const int stoppedAt = ticks;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_GE(stoppedAt, 2);
  EXPECT_EQ(ticks, stoppedAt);
}

TEST(InstanceGuard, ASecondInstanceFindsTheFirstAndCallsItToTheFront) {
  testsupport::TempFolder folder;
  view::QtInstanceGuard first(folder.Folder());
  int activations = 0;
  first.onActivateRequest = [&] { ++activations; };
  EXPECT_FALSE(first.AnotherInstanceRunning());

  view::QtInstanceGuard second(folder.Folder());
  EXPECT_TRUE(second.AnotherInstanceRunning());
  second.ActivateRunningInstance();
  QElapsedTimer clock;
  clock.start();
  while (activations == 0 && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(activations, 1);

  testsupport::TempFolder other;
  view::QtInstanceGuard elsewhere(other.Folder());  // another program folder runs on its own
  EXPECT_FALSE(elsewhere.AnotherInstanceRunning());
}

TEST_F(View, PilotPictureStandsCentredInItsBoxOfTheScenarioFrame) {
  view::MainWindow window(f());
  f().FrameInfo.SetVisible(false);
  f().FramePreFlight.SetVisible(true);
  window.show();
  QCoreApplication::processEvents();
  auto* frame = window.findChild<QWidget*>("FramePilots");
  ASSERT_NE(frame, nullptr);
  auto* picture = frame->findChild<QLabel*>("PilotImage");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isHidden());

  const std::string path = ProgramFolder + "pilot.png";
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString(path)));
  scenario::SetPilotImage(path);
  EXPECT_FALSE(picture->isHidden());
  EXPECT_EQ(picture->geometry(), QRect(16 + 20, 56 + 25, 40, 30));
  // The scenario frame's rows stand right of the picture's box.
  for (auto* button : frame->findChildren<QWidget*>("cmdSavePilot")) EXPECT_GE(button->x(), 16 + 80);

  scenario::SetPilotImage("");
  EXPECT_TRUE(picture->isHidden());
}

// What an airport's find leaves on the pre-flight page (texts as the find builds them), and a
// scenario of a long path.
void ShowFoundAirport(form::MainForm& f) {
  f.lblStartingPosition(0).SetCaption(f.lblStartingPosition(0).Tag() +
                                      "Austin Straubel International Airport Terminal (KGRB) in Green Bay Wisconsin");
  f.lblStartingPosition(1).SetCaption("Length: 7700ft.  Width: 150ft.\r\nElev: 695ft.  ATIS: 128.525");
  f.lblStartingPosition(4).SetCaption("ATIS: 128.525");
  f.chkStartingPosition.SetCaption(f.chkStartingPosition.Tag() + "CONCRETE,  ILS: 108.50");
  f.MilesOut(1).AddItem("06" + std::string(100, ' ') + "$$$0");
  f.MilesOut(1).AddItem("24" + std::string(100, ' ') + "$$$1");
  f.MilesOut(1).SetListIndex(0);
  const std::string scenario = "/home/pilot/.local/share/vantorra/Scenarios/KGRB 06 straight-in ILS.scn";
  f.lblCurrentPilotFile.SetTag(scenario);
  f.lblCurrentPilotFile.SetCaption("..." + scenario.substr(scenario.size() - 35));
}

// The pre-flight page shown in a window of its own.
void ShowPreFlight(form::MainForm& f, view::MainWindow& window) {
  f.FrameInfo.SetVisible(false);
  f.FramePreFlight.SetVisible(true);
  window.show();
  QCoreApplication::processEvents();
}

TEST_F(View, EveryPageFitsTheFixedWindowAndTheWindowTheScreen) {
  view::MainWindow window(f());
  ShowFoundAirport(f());
  window.show();
  QCoreApplication::processEvents();
  // Laid out in the program's own face, not a stand-in the system picked for it.
  EXPECT_EQ(QFontInfo(window.font()).family().toStdString(), view::kProgramFontFamily)
      << "the program's font is not installed (scripts/install-deps.sh installs it)";
  EXPECT_LE(window.width(), 1024);
  EXPECT_LE(window.height(), 768 - 40);  // room for the title bar and a task bar
  for (const char* name : {"FrameInfo", "FramePreFlight", "FrameStats", "FrameCredits"}) {
    auto* page = window.findChild<QWidget*>(name);
    ASSERT_NE(page, nullptr) << name;
    const QSize needed = page->minimumSizeHint();
    const QSize room = window.findChild<QWidget*>("FrameInfo")->size();
    EXPECT_LE(needed.height(), room.height()) << name;
    EXPECT_LE(needed.width(), room.width()) << name;
  }
  // Nothing on the pre-flight page is squeezed below the height it needs to show its text.
  ShowPreFlight(f(), window);
  for (auto* widget : window.findChild<QWidget*>("FramePreFlight")->findChildren<QWidget*>()) {
    if (widget->isVisible() && (qobject_cast<QComboBox*>(widget) || qobject_cast<QLabel*>(widget))) {
      EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << widget->objectName().toStdString();
    }
  }
}

TEST(VisibleText, ALongRunOfBlanksPushesTheRestOutOfSightOrOntoALineOfItsOwn) {
  struct Case {
    std::string text;
    QString item;
    QStringList lines;
  };
  const Case cases[] = {
      {"09L" + std::string(100, ' ') + "$$$3", "09L", {"09L", "$$$3"}},
      {"ICAO Code:" + std::string(100, ' '), "ICAO Code:", {"ICAO Code:", ""}},
      {"  ", "  ", {""}},  // the two-blank entry of a list stays an entry of two blanks
      {"Fly safely,\r\nand enjoy", "Fly safely,\r\nand enjoy", {"Fly safely,", "and enjoy"}},
      {"Failures   ", "Failures   ", {"Failures"}},
      {"", "", {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(view::VisibleItem(c.text), c.item) << c.text;
    EXPECT_EQ(view::VisibleLines(c.text), c.lines) << c.text;
  }
}

TEST_F(View, TheRunwayListShowsItsRunwaysAndKeepsTheMarkerInTheModel) {
  view::MainWindow window(f());
  ShowFoundAirport(f());
  auto* runways = window.findChild<QComboBox*>("MilesOut(1)");
  ASSERT_NE(runways, nullptr);
  ASSERT_EQ(runways->count(), 2);
  EXPECT_EQ(runways->itemText(0), "06");
  EXPECT_EQ(runways->itemText(1), "24");
  // The open list is as wide as the runways' names: the blanks before the marker take no room.
  EXPECT_LT(runways->view()->sizeHintForColumn(0), runways->fontMetrics().horizontalAdvance(QString(100, ' ')));
  emit runways->activated(1);  // the user's choice
  EXPECT_EQ(f().MilesOut(1).ListIndex(), 1);
  EXPECT_EQ(f().MilesOut(1).Text(), "24" + std::string(100, ' ') + "$$$1");
}

TEST_F(View, AirportAndScenarioLinesNeverWrapAndShowWhatIsCutAsTheirTooltip) {
  view::MainWindow window(f());
  ShowPreFlight(f(), window);
  QCoreApplication::processEvents();
  auto* airport = window.findChild<view::ElidedLabel*>("lblStartingPosition(0)");
  auto* scenario = window.findChild<view::ElidedLabel*>("lblCurrentPilotFile");
  ASSERT_NE(airport, nullptr);
  ASSERT_NE(scenario, nullptr);
  const int before = airport->sizeHint().height();
  ShowFoundAirport(f());
  QCoreApplication::processEvents();
  EXPECT_EQ(airport->Lines(), (QStringList{"ICAO Code:", "Austin Straubel International Airport Terminal (KGRB) "
                                                         "in Green Bay Wisconsin"}));
  EXPECT_EQ(airport->sizeHint().height(), before);  // the rows below stay where they were
  airport->resize(200, airport->height());
  EXPECT_TRUE(airport->Cut());
  EXPECT_EQ(airport->toolTip(), airport->Lines().join('\n'));
  airport->resize(2000, airport->height());
  EXPECT_FALSE(airport->Cut());
  EXPECT_TRUE(airport->toolTip().isEmpty());

  EXPECT_EQ(scenario->Lines().size(), 1);
  EXPECT_EQ(scenario->toolTip().toStdString(), f().lblCurrentPilotFile.Tag());
  EXPECT_EQ(scenario->sizeHint().height(), scenario->fontMetrics().lineSpacing() + scenario->contentsMargins().top() +
                                               scenario->contentsMargins().bottom());
}

// Loading and saving make a scenario current: its label's tooltip is then that scenario's whole
// path, also when only the folder differs and the shortened caption stays the same.
TEST_F(View, TheScenarioLinesTooltipIsTheCurrentScenariosWholePath) {
  view::MainWindow window(f());
  ShowPreFlight(f(), window);
  auto* scenario = window.findChild<view::ElidedLabel*>("lblCurrentPilotFile");
  ASSERT_NE(scenario, nullptr);
  const std::string paths[] = {"/home/pilot/.local/share/vantorra/Scenarios/KGRB 06 straight-in ILS.scn",
                               "/media/usb/old-vantorra-home/Scenarios/KGRB 06 straight-in ILS.scn",
                               "/tmp/Scenarios/Me.scn", ""};
  for (const std::string& path : paths) {
    scenario::MakeCurrentScenario(path);
    EXPECT_EQ(scenario->toolTip().toStdString(), path);
  }
}

// "Click for Help --->" blinks: the sound timer swaps its back colour between light grey and the
// system's button face, and each shows (the shaded buttons' schemes would map both to one face).
TEST_F(View, TheHelpButtonShowsItsBackColourAsItBlinks) {
  view::MainWindow window(f());
  f().FrameInfo.SetVisible(false);
  f().FrameStats.SetVisible(true);
  f().cmdSimHelp.SetVisible(true);
  window.show();
  QCoreApplication::processEvents();
  auto* help = window.findChild<QPushButton*>("cmdSimHelp");
  ASSERT_NE(help, nullptr);
  const QImage plain = help->grab().toImage();
  f().cmdSimHelp.SetBackColor(0xC0C0C0);
  const QImage grey = help->grab().toImage();
  EXPECT_LT(Brightness(grey), Brightness(plain) - 20);  // light grey against a face of about 240
  f().cmdSimHelp.SetBackColor(static_cast<Long>(0x8000000Fu));
  EXPECT_EQ(help->grab().toImage(), plain);  // the button face is the window system's own
}

// The runway loader is a bare box: no caption, no window buttons. It is seen while the load
// runs: the data file is missing, and the load's message comes up over it.
TEST_F(View, TheRunwayLoaderHasNoCaptionAndNoWindowButtons) {
  class LookingUnder final : public platform::Dialogs {
   public:
    platform::MsgResult MessageBox(const std::string&, platform::MsgButtons, platform::MsgIcon,
                                   const std::string&) override {
      if (auto* window = QApplication::activeModalWidget(); window && !seen) {
        seen = true;
        flags = window->windowFlags();
        title = window->windowTitle();
      }
      return platform::MsgResult::Ok;
    }
    bool seen = false;
    Qt::WindowFlags flags;
    QString title;
  } dialogs;
  platform::InstallDialogs(&dialogs);
  view::RunwayLoaderDialog loader;
  loader.ShowModal();
  platform::InstallDialogs(&capture.dialogs);
  ASSERT_TRUE(dialogs.seen);
  EXPECT_TRUE(dialogs.flags.testFlag(Qt::CustomizeWindowHint));  // the window system's defaults off
  for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_FALSE(dialogs.flags.testFlag(hint)) << hint;
  EXPECT_TRUE(dialogs.title.isEmpty());
}

// Before the first poll the clock has no time: its label shows nothing, not a pale box.
TEST_F(View, TheClockLabelWithoutATimeDrawsNothing) {
  view::MainWindow window(f());
  f().FrameInfo.SetVisible(false);
  f().FrameStats.SetVisible(true);
  window.show();
  QCoreApplication::processEvents();
  auto* clock = window.findChild<QLabel*>("lblClock");
  ASSERT_NE(clock, nullptr);
  f().lblClock.SetCaption("12:04:59");  // the fill follows the text both ways
  f().lblClock.SetCaption("");
  QCoreApplication::processEvents();
  QWidget* group = clock->parentWidget();
  const QImage picture = group->grab().toImage();
  const QRect place(clock->mapTo(group, QPoint(0, 0)), clock->size());
  EXPECT_EQ(picture.pixelColor(place.center()), picture.pixelColor(place.right() + 6, place.center().y()));
}

// With no current scenario the Load dialog opens with nothing chosen, also once its list has the
// focus: Load then asks for a choice. A row the user picks is loaded.
TEST_F(View, TheLoadDialogWithoutACurrentScenarioOpensWithNothingChosen) {
  folder.Write("Scenarios/KGRB 06 straight-in ILS.scn", "[pilot]\r\n");
  folder.Write("Scenarios/KOSH 27 downwind.scn", "[pilot]\r\n");
  DialogArgument = "PILOT";
  DialogFileName.clear();
  form::frmLoad dialog;
  view::QtFileDialog window(dialog, nullptr);
  window.show();
  auto* files = window.findChild<QListWidget*>("Files");
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->count(), 2);
  QApplication::setActiveWindow(&window);
  files->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(files->selectedItems().isEmpty());
  window.findChild<QPushButton*>("cmdLoad")->click();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "Please Select a Scenario to Load!");
  EXPECT_TRUE(window.isVisible());

  files->setCurrentRow(1);  // the user's pick
  window.findChild<QPushButton*>("cmdLoad")->click();
  EXPECT_EQ(DialogFileName, folder.Folder() + "Scenarios/KOSH 27 downwind.scn");
  EXPECT_EQ(capture.dialogs.shown.size(), 1u);
}

// The simulator folders stand in their frame under its own caption, with the registry button's
// whole caption in sight.
TEST_F(View, TheSimulatorFoldersFrameAndTheRegistryButtonReadInFull) {
  view::MainWindow window(f());
  f().FrameInfo.SetVisible(false);
  f().FrameStats.SetVisible(true);
  window.show();
  QCoreApplication::processEvents();
  QGroupBox* frame = nullptr;
  for (auto* group : window.findChildren<QGroupBox*>())
    if (group->title() == "Flight Simulator Folders") frame = group;
  ASSERT_NE(frame, nullptr);
  auto* registry = window.findChild<controls::ShadedButton*>("cmdRegistryInfo");
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->Properties().caption, "Load Flight Simulator folder locations from the Registry");
  EXPECT_TRUE(frame->isAncestorOf(registry));
  EXPECT_GE(registry->width(), registry->sizeHint().width());
  EXPECT_TRUE(frame->contentsRect().contains(QRect(registry->mapTo(frame, QPoint(0, 0)), registry->size())));
}

TEST_F(View, TheRunwaysAtisShowsOnce) {
  view::MainWindow window(f());
  ShowFoundAirport(f());
  ShowPreFlight(f(), window);
  int shown = 0;
  for (auto* label : window.findChildren<QLabel*>()) shown += label->text().count("ATIS: 128.525");
  EXPECT_EQ(shown, 1);
}

// The tabs stand at the window's top: their tooltip, which the form puts above its button, shows
// below the tab, inside the window.
TEST_F(View, TheTabsTooltipShowsBelowTheTabInsideTheWindow) {
  view::MainWindow window(f());
  window.show();
  QCoreApplication::processEvents();
  auto* tab = window.findChild<QWidget*>("ButtonBar(2)");
  ASSERT_NE(tab, nullptr);
  const QPoint at(tab->width() / 2, tab->height() / 2);
  QMouseEvent move(QEvent::MouseMove, at, tab->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(tab, &move);
  EXPECT_LT(f().FSToolTipFrame.Top(), 0);  // where the form puts it
  f().FSToolTipFrame.SetVisible(true);     // as the timer's tick does
  QLabel* box = nullptr;
  for (auto* label : window.findChildren<QLabel*>())
    if (label->text().contains("Set up an approach to any runway")) box = label;
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  const QRect tabPlace(tab->mapTo(&window, QPoint(0, 0)), tab->size());
  EXPECT_GT(box->y(), tabPlace.bottom());
  EXPECT_TRUE(window.rect().contains(box->geometry()));
}
