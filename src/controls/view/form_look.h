#pragma once
// The look the program's own windows share: a back colour filling the window and the
// "MS Sans Serif" text face, drawn with its metric-compatible substitute where it is missing.
#include <QFont>

#include "controls/colors.h"

class QWidget;

namespace vantorra::controls {

void FillBackground(QWidget& widget, RawColor backColor);

QFont SansSerif(double points = 8.25, bool bold = false);

}  // namespace vantorra::controls
