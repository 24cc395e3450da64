#pragma once
// The career analyzer window in Qt: a view of GraphForm at the design's pixel places. The white
// plotting box, the scale's tick lines and the strokes of the last drawing are painted by the
// window itself, under its labels.
#include <QDialog>
#include <QLabel>
#include <array>

#include "logbook/graph_form.h"

namespace vantorra::view {

class GraphDialog : public QDialog {
 public:
  explicit GraphDialog(logbook::GraphForm& form, QWidget* parent = nullptr);

  // The widget showing a control of the form, by its name ("lblGrad(3)"); nullptr for none.
  QWidget* Widget(const QString& name) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void KeepValuesClearOfTheLine();

  logbook::GraphForm& form_;
  std::array<QLabel*, logbook::kGraphPlaces> valueLabels_{};
};

}  // namespace vantorra::view
