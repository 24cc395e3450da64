#pragma once
// Runs the form's timers on QTimer: each model timer ticks at its interval while it is enabled.
#include <QObject>
#include <QTimer>
#include <vector>

#include "form/main_form.h"

namespace vantorra::view {

class QtTimerDriver : public QObject {
 public:
  explicit QtTimerDriver(form::MainForm& form, QObject* parent = nullptr);

 private:
  void Drive(form::Timer& timer);
};

}  // namespace vantorra::view
