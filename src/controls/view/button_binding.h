#pragma once
// The model's buttons drawn as the program's own: each widget shows what its button holds
// (re-shown whenever the button changes) and hands only real presses to the button's Click.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "controls/tooltip.h"
#include "controls/view/shaded_button.h"
#include "controls/view/web_button.h"
#include "form/control.h"

namespace vantorra::view {

// Pictures the program draws itself: the picture the button names, drawn at a pixel ratio, or
// a null image for a name it does not draw (that picture is its file's bitmap).
using PictureDrawing = std::function<QImage(const std::string& name, qreal pixelRatio)>;

// A model button as the program's shaded button (the window's command buttons) or as its
// web-style button (Connect and the tabs), which drives the shared tooltip. A web-style button
// given a drawing shows its pictures drawn at the resolution of its face.
controls::ShadedButton* MakeShadedButton(form::Button& button, QWidget* parent);
controls::WebButton* MakeWebButton(form::Button& button, controls::SharedToolTip* toolTip, QWidget* parent,
                                   PictureDrawing drawing = {});

}  // namespace vantorra::view
