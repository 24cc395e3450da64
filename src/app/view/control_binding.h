#pragma once
// One widget per model control: the widget shows what the control holds (updated with its
// signals blocked whenever the control changes) and hands only real user actions to the
// control's setters, which run the control's change handling.
#include <QString>
#include <QWidget>
#include <string>

#include "form/control.h"
#include "platform/qt_text.h"

namespace vantorra::view {

// The widget for a control: QLabel, QGroupBox, QLineEdit or QPlainTextEdit (multiLine),
// QCheckBox, QRadioButton, QComboBox, QSlider or QPushButton.
QWidget* MakeControlWidget(form::Control& control, QWidget* parent, bool multiLine = false);

// Runs a user action on the model; a run-time failure that reaches it is reported under the
// control's name and ends the program, as a trapped failure does.
void RunUserAction(const form::Control& control, const std::function<void()>& action);

}  // namespace vantorra::view
