#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/view/main_window.h"
#include "app/view/program_font.h"
#include "scenario/pilot_picture.h"
#include "controls/view/web_button.h"
#include "app/view/qt_instance_guard.h"
#include "app/view/qt_timer_driver.h"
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
  while (ticks < 2 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
  while (activations == 0 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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

TEST_F(View, EveryPageFitsTheFixedWindowAndTheWindowTheScreen) {
  view::MainWindow window(f());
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
}
