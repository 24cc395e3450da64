#pragma once
#include <QMainWindow>

namespace vantorra::view {

// The Qt window over the main form's control model.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace vantorra::view
