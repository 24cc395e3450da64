#pragma once
#include <QObject>

class QSocketNotifier;

namespace vantorra::view {

// Runs the stop action of SIGTERM, SIGINT and SIGHUP from any event loop, the main one or a
// message box's, so that the program ends in order within moments of the signal.
class QuitOnSignal : public QObject {
 public:
  explicit QuitOnSignal(QObject* parent = nullptr);

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vantorra::view
