#pragma once
// The model's buttons drawn as the program's own: each widget shows what its button holds
// (re-shown whenever the button changes) and hands only real presses to the button's Click.
#include <QWidget>

#include "controls/tooltip.h"
#include "controls/view/shaded_button.h"
#include "controls/view/web_button.h"
#include "form/control.h"

namespace vantorra::view {

// A model button as the program's shaded button (the window's command buttons) or as its
// web-style button (Connect and the tabs), which drives the shared tooltip.
controls::ShadedButton* MakeShadedButton(form::Button& button, QWidget* parent);
controls::WebButton* MakeWebButton(form::Button& button, controls::SharedToolTip* toolTip, QWidget* parent);

}  // namespace vantorra::view
