#include <gtest/gtest.h>

#include "core/error_report.h"
#include "core/launch_application.h"
#include "core/web_address.h"
#include "core/trap.h"
#include "core/checked.h"
#include "support/fault_capture.h"

using namespace vantorra;
using vantorra::platform::MsgResult;

namespace {
const char* kPrompt = "An error has occurred. Would you like to report the error to Corvelle?\r\n\r\n";
}

TEST(Trap, BuildsTheReportTextAndEndsTheProgram) {
  testsupport::FaultCapture capture;
  EXPECT_THROW(Trap("ProcessFSData", [] { CheckedAdd<Integer>(32767, 1); }), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, std::string(kPrompt) + "Error: 6 - Overflow\r\nLocation: ProcessFSData");
  EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(capture.dialogs.shown[0].title, "");
  EXPECT_TRUE(capture.shell.opened.empty());  // answered No
  EXPECT_EQ(capture.terminator.ended, 1);
}

TEST(Trap, LineTrapsReportTheLastStep) {
  testsupport::FaultCapture capture;
  EXPECT_THROW(TrapWithLine("ProcessFSData",
                            [](int& line) {
                              line = 10;
                              line = 20;
                              throw RuntimeFault(9, "Subscript out of range");
                            }),
               ProgramEnded);
  EXPECT_EQ(capture.dialogs.shown.at(0).text,
            std::string(kPrompt) + "Error: 9 - Subscript out of range\r\nLocation: ProcessFSData\r\nLine: 20");
}

TEST(Trap, InnerTrapEndsTheProgramWithoutTheOuterTrapReportingAgain) {
  testsupport::FaultCapture capture;
  EXPECT_THROW(Trap("Outer", [] { Trap("Inner", [] { throw RuntimeFault(-5, "Negative"); }); }), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Error: -5 - Negative\r\nLocation: Inner"), std::string::npos);
}

TEST(Trap, ReturnsTheBodysValueWhenNothingFails) {
  testsupport::FaultCapture capture;
  EXPECT_EQ(Trap("Sum", [] { return CheckedAdd<Integer>(1, 2); }), 3);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST(ReportError, YesOpensTheReportPageWithTheTextFormEncoded) {
  testsupport::FaultCapture capture;
  setenv("VANTORRA_WEB_URL", "http://127.0.0.1:9/site", 1);
  capture.dialogs.answers.push_back(MsgResult::Yes);
  ReportError("Error: 6 - Overflow & more #1\r\nLocation: A?b=c");
  unsetenv("VANTORRA_WEB_URL");
  ASSERT_EQ(capture.shell.opened.size(), 1u);
  EXPECT_EQ(capture.shell.opened[0],
            "http://127.0.0.1:9/site/error.asp?error=Error%3A+6+-+Overflow+%26+more+%231%0D%0ALocation%3A+A%3Fb%3Dc");
  EXPECT_EQ(capture.terminator.ended, 0);  // the reporter itself never ends the program
}

TEST(ReportError, ReturnsNormallyWhenTheShellCannotOpenThePage) {
  testsupport::FaultCapture capture;
  capture.dialogs.answers.push_back(MsgResult::Yes);
  capture.shell.result = platform::kShellFileNotFound;
  ReportError("x");
  EXPECT_EQ(capture.shell.opened.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown.size(), 1u);
}

TEST(FormEncode, KeepsUnreservedAndEscapesTheRest) {
  EXPECT_EQ(FormEncode("aZ09-_.~"), "aZ09-_.~");
  EXPECT_EQ(FormEncode("a b"), "a+b");
  EXPECT_EQ(FormEncode("+%\xE9"), "%2B%25%E9");
}

TEST(LaunchApplication, ReturnsTheShellsCodeUnchangedAndShowsNothing) {
  testsupport::FaultCapture capture;
  capture.shell.result = platform::kShellFileNotFound;
  EXPECT_EQ(LaunchApplication("/no/such/file.txt"), platform::kShellFileNotFound);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}
