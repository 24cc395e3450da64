#include <QApplication>

#include "app/view/main_window.h"
#include "app/view/qt_dialogs.h"
#include "platform/dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vantorra::view::QtDialogs dialogs;
  vantorra::platform::InstallDialogs(&dialogs);
  vantorra::view::MainWindow window;
  window.show();
  return application.exec();
}
