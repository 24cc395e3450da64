#pragma once
// The update downloader's face: four caption labels and the four values of the running read,
// shown as the control's labels hold them.
#include <QWidget>

#include "controls/web_update.h"

namespace vantorra::controls {

class WebUpdateFace : public QWidget {
 public:
  explicit WebUpdateFace(WebUpdate& control, QWidget* parent = nullptr);
};

}  // namespace vantorra::controls
