/*
 * Shows each stored line unwrapped, cut by the font metrics to the content width; Fit rebuilds
 * text and tooltip whenever the lines or the width change, and the size hints give the label one
 * line of height per line while letting layouts shrink its width to zero.
 */
#include "form/view/elided_label.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>

namespace vantorra::view {

ElidedLabel::ElidedLabel(Qt::TextElideMode cut, QWidget* parent) : QLabel(parent), mode_(cut) {
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::SetLines(const QStringList& lines, const QString& tip) {
  // The hint's height follows the line count, so the layout is asked to re-measure only when that
  // count changes.
  const bool taller = lines.size() != lines_.size();
  lines_ = lines;
  tip_ = tip;
  Fit();
  if (taller) updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  int width = 0;
  for (const QString& line : lines_) width = std::max(width, metrics.horizontalAdvance(line));
  const QMargins margins = contentsMargins();
  return {width + margins.left() + margins.right(),
          metrics.lineSpacing() * std::max<int>(1, static_cast<int>(lines_.size())) + margins.top() +
              margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const { return {0, sizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  // Only a new width changes where lines are cut.
  if (event->size().width() != event->oldSize().width()) Fit();
}

void ElidedLabel::Fit() {
  const QFontMetrics metrics = fontMetrics();
  const int room = contentsRect().width();
  QStringList shown;
  cut_ = false;
  for (const QString& line : lines_) {
    shown << metrics.elidedText(line, mode_, room);
    cut_ = cut_ || shown.back() != line;
  }
  setText(shown.join('\n'));
  setToolTip(!tip_.isEmpty() ? tip_ : cut_ ? lines_.join('\n') : QString());
}

}  // namespace vantorra::view
