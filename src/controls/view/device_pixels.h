#pragma once
// What is drawn at the resolution it is shown at: on a scaled desktop (120 dpi, or
// QT_SCALE_FACTOR=1.25) a widget of w x h pixels covers w x h times the screen's pixel ratio
// device pixels, a ratio that may be fractional.
#include <QImage>
#include <QSize>

namespace vantorra::controls {

// Whole device pixels enough to cover size wherever a fractional scale puts its edges.
QSize CoveringPixels(QSize size, qreal pixelRatio);

// An image to draw a picture of size (in the widget's own pixels) on at pixelRatio: its device
// pixels cover the size, so it is shown one image pixel to one device pixel.
QImage ImageAtPixelRatio(QSize size, qreal pixelRatio);

}  // namespace vantorra::controls
