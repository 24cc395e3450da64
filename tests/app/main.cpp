#include <gtest/gtest.h>

#include <QApplication>

#include "app/view/program_font.h"

// The view tests need an application object, in the program's face; the rest of the suite runs
// without an event loop.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  vantorra::view::UseProgramFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
