#include "app/view/quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include "platform/stop_signals.h"

namespace vantorra::view {

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
  platform::WatchStopSignals();
  if (platform::StopSignalDescriptor() < 0) return;
  notifier_ = new QSocketNotifier(platform::StopSignalDescriptor(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    // The request stays readable for the program's other waits; this one is answered once.
    notifier_->setEnabled(false);
    platform::ActOnStopRequest();
    QCoreApplication::quit();  // when no stop action ended the program
  });
}

}  // namespace vantorra::view
