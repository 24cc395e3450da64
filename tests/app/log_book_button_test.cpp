#include "controls/view/shaded_button.h"

#include "app/view/main_window.h"
#include "app_fixture.h"
#include "support/recording_log_book_windows.h"

using namespace vantorra;

namespace {

class LogBookButton : public testsupport::AppTest {};

TEST_F(LogBookButton, PreFlightPageButtonOpensThePilotsLogBook) {
  ConnectHandlersOnly();
  testsupport::RecordingLogBookWindows windows;
  f().lblCurrentPilotFile.SetTag(folder.Write("Scenarios/Joe.scn"));
  folder.Write("Scenarios/Joe.dat", "header\r\n");
  view::MainWindow window(f());
  controls::ShadedButton* button = nullptr;
  for (auto* candidate : window.findChildren<controls::ShadedButton*>()) {
    if (candidate->Properties().caption == "Traditional Log Book") button = candidate;
  }
  ASSERT_NE(button, nullptr);
  emit button->Click();
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0].file, folder.Path("Scenarios/Joe.dat"));
}

}  // namespace
