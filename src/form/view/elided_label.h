#pragma once
// A label whose lines never wrap: each stands on one line, cut with "..." where it is wider than
// the label (at its end, or at its start for a path, whose file name matters most), so a long
// text cannot push the rows below it down. Whatever is cut shows whole in the tooltip.
#include <QLabel>
#include <QStringList>

namespace vantorra::view {

class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(Qt::TextElideMode cut = Qt::ElideRight, QWidget* parent = nullptr);

  // The lines to show, and the tooltip: `tip` when given, else the whole lines when one is cut.
  void SetLines(const QStringList& lines, const QString& tip = {});
  const QStringList& Lines() const { return lines_; }
  // True when a line is shown cut.
  bool Cut() const { return cut_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();

  Qt::TextElideMode mode_;
  QStringList lines_;
  QString tip_;
  bool cut_ = false;
};

}  // namespace vantorra::view
