/*
 * These tests cover the error paths built on FaultCapture, which records boxes, shell opens and
 * program ends. Trap runs a body; on a RuntimeFault or a checked overflow it shows one Yes/No
 * report box, counts an end and throws ProgramEnded, which outer traps pass on. ReportError opens
 * a report page with the text form-encoded when answered Yes. LaunchApplication returns the
 * shell's code silently, while LaunchApplicationOrTell names a target the desktop could not open,
 * either at once or when the opener's refusal comes later.
 */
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
// Every report box opens with this prompt and a blank line; the error and location lines follow.
const char* kPrompt = "An error has occurred. Would you like to report the error to Corvelle?\r\n\r\n";
}

TEST(Trap, BuildsTheReportTextAndEndsTheProgram) {
  testsupport::FaultCapture capture;
  // 32767 + 1 overflows Integer, and the checked add raises it as error 6, Overflow.
  EXPECT_THROW(Trap("ProcessFSData", [] { CheckedAdd<Integer>(32767, 1); }), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, std::string(kPrompt) + "Error: 6 - Overflow\r\nLocation: ProcessFSData");
  EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(capture.dialogs.shown[0].title, "");
  EXPECT_TRUE(capture.shell.opened.empty());  // answered No
  EXPECT_EQ(capture.terminator.ended, 1);
}

// Only the last value assigned to line is reported, 20 here, on a third line of the text.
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

// The inner trap shows its box and throws ProgramEnded, which the outer trap lets pass without
// reporting, so one box names Inner.
TEST(Trap, InnerTrapEndsTheProgramWithoutTheOuterTrapReportingAgain) {
  testsupport::FaultCapture capture;
  EXPECT_THROW(Trap("Outer", [] { Trap("Inner", [] { throw RuntimeFault(-5, "Negative"); }); }), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Error: -5 - Negative\r\nLocation: Inner"), std::string::npos);
}

TEST(Trap, ReturnsTheBodysValueWhenNothingFails) {
  testsupport::FaultCapture capture;
  // With no fault, Trap returns the body's result and shows nothing.
  EXPECT_EQ(Trap("Sum", [] { return CheckedAdd<Integer>(1, 2); }), 3);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

// The page address is built from VANTORRA_WEB_URL. The text is form-encoded: ':' becomes %3A, a
// space '+', '&' %26, '#' %23, CRLF %0D%0A, '?' %3F and '=' %3D.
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

// A shell failure neither adds a box nor ends the program.
TEST(ReportError, ReturnsNormallyWhenTheShellCannotOpenThePage) {
  testsupport::FaultCapture capture;
  capture.dialogs.answers.push_back(MsgResult::Yes);
  capture.shell.result = platform::kShellFileNotFound;
  ReportError("x");
  EXPECT_EQ(capture.shell.opened.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown.size(), 1u);
}

// Letters, digits and "-_.~" are kept, a space becomes '+', and every other byte becomes '%' with
// two upper-case hex digits, one byte at a time.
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

// What the pilot asked to see and the desktop could not open is named in a box, whether the shell
// says so at once or its opener gives up later; the other callers' LaunchApplication asks the
// opener for nothing and shows nothing.
TEST(LaunchApplicationOrTell, NamesWhatTheDesktopCouldNotOpen) {
  struct Case {
    const char* target;
    int32_t result;
    bool refusedLater;
    const char* firstLine;  // of the box; nullptr for no box
  };
  const Case cases[] = {
      {"/home/joe/Scenarios/Joe.htm", platform::kShellOpened, false, nullptr},
      {"/home/joe/Scenarios/Joe.htm", platform::kShellNoAssociation, false, "The desktop could not open this file:"},
      {"/home/joe/Scenarios/Joe.htm", platform::kShellOpened, true, "The desktop could not open this file:"},
      {"https://maps.example/MapList.asp?k=a+b", platform::kShellOpened, true,
       "The desktop could not open this page in a browser:"},
      {"HTTP://maps.example/m/12", platform::kShellFileNotFound, false,
       "The desktop could not open this page in a browser:"},
  };
  for (const auto& c : cases) {
    testsupport::FaultCapture capture;
    capture.shell.result = c.result;
    LaunchApplicationOrTell(c.target);
    ASSERT_EQ(capture.shell.opened, std::vector<std::string>{c.target});
    // These cases have the shell report success first. Calling the stored refusal stands for the
    // opener giving up later, and only then may the box appear.
    if (c.refusedLater) {
      EXPECT_TRUE(capture.dialogs.shown.empty()) << c.target << " before the opener gives up";
      ASSERT_EQ(capture.shell.refusals.size(), 1u);
      capture.shell.refusals[0]();
    }
    if (!c.firstLine) {
      EXPECT_TRUE(capture.dialogs.shown.empty()) << c.target;
      continue;
    }
    ASSERT_EQ(capture.dialogs.shown.size(), 1u) << c.target;
    const auto& box = capture.dialogs.shown[0];
    EXPECT_EQ(box.text.substr(0, box.text.find("\r\n")), c.firstLine);
    // The target appears set apart by blank lines.
    EXPECT_NE(box.text.find(std::string("\r\n\r\n") + c.target + "\r\n\r\n"), std::string::npos) << box.text;
    EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(box.title, "");  // the program's title
    EXPECT_EQ(capture.terminator.ended, 0);
  }

  // Plain LaunchApplication returns the shell's code, leaves no refusal callback and shows no box.
  testsupport::FaultCapture capture;
  capture.shell.result = platform::kShellNoAssociation;
  EXPECT_EQ(LaunchApplication("https://example.org/forum.asp"), platform::kShellNoAssociation);
  EXPECT_TRUE(capture.shell.refusals.empty());
  EXPECT_TRUE(capture.dialogs.shown.empty());
}
