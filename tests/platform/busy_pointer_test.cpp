// The wait pointer: shown over any other, and ended once, on every way out of its scope.
#include "platform/busy_pointer.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

namespace vantorra::platform {
namespace {

bool WaitPointerShown() {
  const QCursor* pointer = QGuiApplication::overrideCursor();
  return pointer && pointer->shape() == Qt::WaitCursor;
}

TEST(BusyPointer, EndsOnceOnEveryWayOutOfItsScope) {
  char name[14] = "test_platform";
  char* argv[2] = {name, nullptr};
  int argc = 1;
  QGuiApplication application(argc, argv);

  ShowBusyPointer();  // an outer wait: a window being printed
  {
    BusyPointer busy;
    busy.End();
    busy.End();
  }
  try {
    BusyPointer busy;
    throw std::runtime_error("the wait failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(WaitPointerShown()) << "an inner wait ended the outer one";
  EndBusyPointer();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "an inner wait is still shown";
  EndBusyPointer();  // none shows: nothing to end
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vantorra::platform
