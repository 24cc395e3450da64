#pragma once
// One widget per model control: the widget shows what the control holds (updated with its
// signals blocked whenever the control changes) and hands only real user actions to the
// control's setters, which run the control's change handling.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "form/control.h"
#include "platform/qt_text.h"

namespace vantorra::view {

// How a control shows where its kind alone does not say.
enum class Shape {
  Plain,     // the widget of its kind
  TextArea,  // a text box of several lines
  Lines,     // a label whose lines never wrap: each is cut to the width, the whole text its tooltip
  PathLine,  // a label of one line cut to the width; the full path its Tag keeps is its tooltip
  PlainButton,  // a button the window system draws, in its back colour (not one of the program's own)
  PathList,     // a list of paths, each cut at its start where it is too wide; the chosen one whole as its tooltip
};

// The widget for a control: QLabel (ElidedLabel for Lines and PathLine), QGroupBox, QLineEdit or
// QPlainTextEdit (TextArea), QCheckBox, QRadioButton, QComboBox (each item as far as it is
// visible; a PathList for PathList), QSlider, QScrollBar (tracking off) or QPushButton (a plain button: the main window
// draws its own buttons with controls/view/button_binding.h).
QWidget* MakeControlWidget(form::Control& control, QWidget* parent, Shape shape = Shape::Plain);

// "name" or "name(index)": the object name of a control's widget.
QString ControlObjectName(const form::Control& control);

// A control's tooltip: its text with each "|" as a line break.
QString ControlToolTip(const form::Control& control);

// A check box whose caption holds runs of "x" where lists stand: the box with the caption's
// first piece, then each list followed by the next piece.
QWidget* MakeCaptionedLists(form::CheckBox& check, const std::vector<form::ListControl*>& lists, QWidget* parent);

// Runs a user action on the model, a click or a timer's tick; a run-time failure that reaches it
// is reported under the control's name and ends the program, as a trapped failure does. Once the
// program is asked to stop (platform/stop_signals.h) it runs nothing: the stop's own box is then
// the only window that opens, whatever timer comes due in that box's loop.
void RunUserAction(const form::Control& control, const std::function<void()>& action);

}  // namespace vantorra::view
