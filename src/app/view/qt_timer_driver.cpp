/*
 * Gives every Timer control of the form its own QTimer, owned by the driver. The QTimer's timeouts
 * tick the model timer, and the model timer's changes start, stop or re-time the QTimer.
 */
#include "app/view/qt_timer_driver.h"

#include <QPointer>

#include "form/view/control_binding.h"

namespace vantorra::view {

QtTimerDriver::QtTimerDriver(form::MainForm& form, QObject* parent) : QObject(parent) {
  for (form::Control* control : form.AllControls()) {
    if (auto* timer = dynamic_cast<form::Timer*>(control)) Drive(*timer);
  }
}

void QtTimerDriver::Drive(form::Timer& timer) {
  QPointer<QTimer> qtimer = new QTimer(this);
  // Each timeout runs the model timer's Tick through RunUserAction.
  connect(qtimer, &QTimer::timeout, this, [&timer] { RunUserAction(timer, [&] { timer.Tick(); }); });
  // sync restarts the QTimer only when it is stopped or its interval has changed, so a change
  // notice that alters neither does not restart the count. The QPointer makes sync do nothing once
  // the QTimer is gone.
  auto sync = [&timer, qtimer] {
    if (!qtimer) return;
    if (!timer.Running()) {
      qtimer->stop();
      return;
    }
    if (!qtimer->isActive() || qtimer->interval() != timer.Interval()) qtimer->start(timer.Interval());
  };
  timer.Watch().Connect(sync);
  // The first sync brings the QTimer into the model timer's starting state.
  sync();
}

}  // namespace vantorra::view
