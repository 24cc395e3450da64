#pragma once
#include <QObject>

class QSocketNotifier;

namespace vantorra::view {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so that the
// window's unload work (settings saved, link closed) runs as when the user closes the window.
class QuitOnSignal : public QObject {
 public:
  explicit QuitOnSignal(QObject* parent = nullptr);
  ~QuitOnSignal() override;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vantorra::view
