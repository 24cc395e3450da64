#pragma once
// A drop-down list of paths: closed, it shows the chosen path cut with "..." at its start, so the
// file name stays in sight. The binding gives it the whole path as its tooltip.
#include <QComboBox>

namespace vantorra::view {

class PathList : public QComboBox {
 public:
  explicit PathList(QWidget* parent = nullptr) : QComboBox(parent) {}

  // The chosen path as the closed list shows it.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantorra::view
