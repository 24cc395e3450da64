/*
 * Helpers shared by the button tests. They read a pixel as the controls' Rgb and print Rgb values.
 * They also provide a tooltip that logs each call in order and send a synthetic mouse event
 * straight to a widget.
 */
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "controls/colors.h"
#include "controls/tooltip.h"

namespace vantorra::testsupport {

inline controls::Rgb PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

inline void PrintTo(const controls::Rgb& rgb, std::ostream* os) {
  *os << "(" << rgb.red << "," << rgb.green << "," << rgb.blue << ")";
}

// The shared tooltip, recording what the buttons do with it; its label is 10 twips per
// character wide and 195 twips per line high.
class RecordingToolTip : public controls::SharedToolTip {
 public:
  void SetText(const std::string& newText) override {
    text = newText;
    log.push_back("text");
  }
  // The width depends only on the last SetText. For example, " A\r\nB" has 5 characters, giving 50
  // twips.
  int TextWidth() const override { return static_cast<int>(text.size()) * 10; }
  int TextHeight() const override { return 195; }
  void Place(const controls::TwipRect& newFrame) override {
    frame = newFrame;
    log.push_back("place");
  }
  void StartTimer() override { log.push_back("start"); }
  void Hide() override { log.push_back("hide"); }

  std::string text;
  controls::TwipRect frame;
  std::vector<std::string> log;
};

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  // sendEvent delivers the event synchronously, so the widget has handled it before the call
  // returns. The global position comes from the widget's own mapping.
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace vantorra::testsupport
