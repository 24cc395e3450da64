// The Qt box that closes by itself (the stop's own box), and the last look of a modal window before
// it shows. The box: left unanswered, it closes with its most
// cautious button once its time is up, and at once when its descriptor becomes readable (a second
// stop signal). Its time-out is a timer of its own, handed its due event here as an event loop
// hands it, not waited for; the descriptor is a pipe written to before the box opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

#include <chrono>
#include <functional>

#include "app/view/modal_window.h"
#include "app/view/qt_dialogs.h"
#include "platform/stop_signals.h"
#include "support/stop_action.h"

using namespace vantorra;
using platform::MsgButtons;
using platform::MsgResult;

namespace {

// Bounds only: a box that does not close on its descriptor is closed by its time-out long before
// the run's own limit, and the test then fails on how it closed.
constexpr std::chrono::milliseconds kLongTimeUp{60000};

struct Closed {
  MsgResult answer = MsgResult::Yes;
  bool byItsTimer = false;  // its time-out had come due when it closed
  bool withoutWindowThen = false;  // no box left up
};

// Shows the box; once its loop runs, `step` gets it and its time-out timer.
Closed ShowClosingBox(MsgButtons buttons, int descriptor, const std::function<void(QTimer&)>& step) {
  Closed closed;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QTimer* timeUp = nullptr;
    for (QTimer* timer : box->findChildren<QTimer*>())
      if (timer->isActive() && timer->interval() == kLongTimeUp.count()) timeUp = timer;
    ASSERT_NE(timeUp, nullptr);
    QObject::connect(box, &QDialog::finished, [&closed, timeUp = QPointer<QTimer>(timeUp)] {
      closed.byItsTimer = !timeUp || !timeUp->isActive();
    });
    step(*timeUp);
  });
  view::QtDialogs dialogs;
  closed.answer = dialogs.ClosingMessageBox("The settings of this session were not saved.", buttons,
                                            platform::MsgIcon::Exclamation, "", {kLongTimeUp, descriptor});
  closed.withoutWindowThen = QApplication::activeModalWidget() == nullptr;
  return closed;
}

struct ButtonsCase {
  MsgButtons buttons;
  MsgResult cautious;
};

const ButtonsCase kButtons[] = {
    {MsgButtons::Ok, MsgResult::Ok},           {MsgButtons::OkCancel, MsgResult::Cancel},
    {MsgButtons::YesNo, MsgResult::No},        {MsgButtons::YesNoCancel, MsgResult::No},
    {MsgButtons::RetryCancel, MsgResult::Cancel},
};

}  // namespace

TEST(ClosingBox, UnansweredItClosesWithItsMostCautiousButtonWhenItsTimeIsUp) {
  for (const ButtonsCase& c : kButtons) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    const Closed closed = ShowClosingBox(c.buttons, -1, [](QTimer& timeUp) {
      QTimerEvent due(timeUp.timerId());
      QCoreApplication::sendEvent(&timeUp, &due);
    });
    EXPECT_EQ(closed.answer, c.cautious);
    EXPECT_TRUE(closed.byItsTimer);
    EXPECT_TRUE(closed.withoutWindowThen);
  }
}

TEST(ClosingBox, ItClosesAtOnceWhenItsDescriptorIsReadable) {
  for (const ButtonsCase& c : kButtons) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    int secondSignal[2];
    ASSERT_EQ(pipe(secondSignal), 0);
    const char byte = 1;
    ASSERT_EQ(write(secondSignal[1], &byte, 1), 1);
    const Closed closed = ShowClosingBox(c.buttons, secondSignal[0], [](QTimer&) {});
    close(secondSignal[0]);
    close(secondSignal[1]);
    EXPECT_EQ(closed.answer, c.cautious);
    EXPECT_FALSE(closed.byItsTimer) << "not closed before its time was up";
    EXPECT_TRUE(closed.withoutWindowThen);
  }
}

// A window built while a stop came (building the first one can take seconds) does not show, a box
// then answered as the dialogs answer once a stop is requested; inside the stop's action the stop's
// own box does.
TEST(ClosingBox, AWindowBuiltWhileAStopCameDoesNotShow) {
  struct Case {
    const char* what;
    bool stopped;
    bool inTheStopsAction;
    bool shows;
  };
  const Case cases[] = {{"no stop", false, false, true},
                        {"a stop requested", true, false, false},
                        {"the stop's own action", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stopped) platform::RequestStop();
    bool shown = false;
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
      shown = dialog.isVisible();
      dialog.accept();
    });
    bool ran = false;
    const auto run = [&] { ran = view::RunModal(dialog); };
    testsupport::RunAsTheStopsAction(c.inTheStopsAction, run);
    platform::ClearStopRequest();
    EXPECT_EQ(ran, c.shows);
    EXPECT_EQ(shown, c.shows);
  }
}
