#include "app/view/main_window.h"

#include "core/globals.h"

namespace vantorra::view {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromLatin1(ProductTitle.c_str()));
  resize(640, 480);
}

}  // namespace vantorra::view
