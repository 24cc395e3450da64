// The stop signals as the handler takes them, and the dialogs once a stop is requested: the stop's
// own box is the only one that reaches the window system, written on stderr as well and closing by
// itself or on a second signal; every other box is answered on stderr, and file dialogs and the
// folder picker are cancelled, so that nothing holds the end up.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/stop_signals.h"
#include "support/stop_action.h"
#include "support/fault_capture.h"

using namespace vantorra;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

bool Readable(int descriptor) {
  pollfd watch{descriptor, POLLIN, 0};
  return poll(&watch, 1, 0) == 1;
}

// What a death test's child reports when a check fails: its exit status 1 and the reason on
// stderr, which the parent shows.
int Failed(const char* reason) {
  std::fprintf(stderr, "%s\n", reason);
  return 1;
}

// The handlers are installed in a process of their own (a death test's child), where the signals
// raised stay too. raise() returns once the handler has run, or the ignored signal was dropped.
struct IgnoredCase {
  const char* what;
  int ignored;
  int taken;  // one not ignored, still a stop
};

const IgnoredCase kIgnoredCases[] = {
    {"SIGINT ignored, as in a script's background job", SIGINT, SIGTERM},
    {"SIGHUP ignored, as under nohup", SIGHUP, SIGINT},
    {"SIGTERM ignored", SIGTERM, SIGHUP},
};

int IgnoredStaysIgnored(const IgnoredCase& c) {
  for (int stop : {SIGTERM, SIGINT, SIGHUP}) std::signal(stop, SIG_DFL);
  std::signal(c.ignored, SIG_IGN);
  platform::WatchStopSignals();
  struct sigaction now {};
  sigaction(c.ignored, nullptr, &now);
  if (now.sa_handler != SIG_IGN) return Failed("the ignored signal got a handler");
  std::raise(c.ignored);
  if (platform::StopRequested()) return Failed("the ignored signal was taken as a stop");
  std::raise(c.taken);
  if (!platform::StopRequested() || !Readable(platform::StopSignalDescriptor()))
    return Failed("a signal not ignored was no stop");
  return 0;
}

int SecondSignalIsTheRepetition() {
  platform::WatchStopSignals();
  std::raise(SIGTERM);
  if (!platform::StopRequested() || platform::StopRepeated() || Readable(platform::RepeatedStopDescriptor()))
    return Failed("the first signal is a request only");
  std::raise(SIGINT);
  if (!platform::StopRepeated() || !Readable(platform::RepeatedStopDescriptor()))
    return Failed("the second signal is the repetition");
  platform::ClearStopRequest();
  if (platform::StopRequested() || platform::StopRepeated() || Readable(platform::StopSignalDescriptor()) ||
      Readable(platform::RepeatedStopDescriptor()))
    return Failed("cleared, both are gone");
  return 0;
}

}  // namespace

TEST(StopSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  for (const IgnoredCase& c : kIgnoredCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(std::_Exit(IgnoredStaysIgnored(c)), testing::ExitedWithCode(0), "");
  }
}

TEST(StopSignals, ASecondSignalIsTheRequestRepeated) {
  EXPECT_EXIT(std::_Exit(SecondSignalIsTheRepetition()), testing::ExitedWithCode(0), "");
}

namespace {

class DialogsOnceStopped : public ::testing::Test {
 protected:
  ~DialogsOnceStopped() override {
    platform::SetStopAction(nullptr);
    platform::ClearStopRequest();
  }
  testsupport::FaultCapture capture;
};

const char* const kText = "Cannot write settings.ini\r\n\r\nThe settings of this session were not saved.";

// What reaches the window system.
enum class Shown { Nothing, ABox, ABoxClosingByItself };

struct BoxCase {
  const char* what;
  int stopSignals;     // stop signals before the box
  bool byTheStop;  // the box is the stop action's own
  MsgButtons buttons;
  MsgResult answer;
  Shown shown;
  bool onStderr;
};

const BoxCase kBoxCases[] = {
    // Without a stop, a box is the window system's, answered by the user.
    {"no stop", 0, false, MsgButtons::YesNo, MsgResult::Yes, Shown::ABox, false},
    {"a stop requested, a box of the start (If using FSX...)", 1, false, MsgButtons::Ok, MsgResult::Ok,
     Shown::Nothing, true},
    {"a stop requested, a question", 1, false, MsgButtons::YesNo, MsgResult::No, Shown::Nothing, true},
    {"a stop requested, a retry", 1, false, MsgButtons::RetryCancel, MsgResult::Cancel, Shown::Nothing, true},
    {"two stop signals, a question with cancel", 2, false, MsgButtons::YesNoCancel, MsgResult::No, Shown::Nothing,
     true},
    {"the stop's own box", 1, true, MsgButtons::Ok, MsgResult::Ok, Shown::ABoxClosingByItself, true},
    {"the stop's own box after a second signal", 2, true, MsgButtons::Ok, MsgResult::Ok, Shown::Nothing, true},
};

}  // namespace

TEST_F(DialogsOnceStopped, OnlyTheStopsOwnBoxOpensAndItClosesByItself) {
  for (const BoxCase& c : kBoxCases) {
    SCOPED_TRACE(c.what);
    capture.dialogs.shown.clear();
    capture.dialogs.answers = {c.answer};  // what the user answers where the box reaches the window system
    for (int i = 0; i < c.stopSignals; ++i) platform::RequestStop();
    std::optional<MsgResult> answer;
    const auto show = [&] { answer = platform::CurrentDialogs().MessageBox(kText, c.buttons, MsgIcon::Exclamation, ""); };
    testing::internal::CaptureStderr();
    testsupport::RunAsTheStopsAction(c.byTheStop, show);
    const std::string written = testing::internal::GetCapturedStderr();
    platform::ClearStopRequest();

    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(written, c.onStderr ? std::string(kText) + "\n" : "");
    ASSERT_EQ(capture.dialogs.shown.size(), c.shown == Shown::Nothing ? 0u : 1u);
    if (c.shown == Shown::Nothing) continue;
    EXPECT_EQ(capture.dialogs.shown[0].text, kText);
    const auto& closing = capture.dialogs.shown[0].closing;
    ASSERT_EQ(closing.has_value(), c.shown == Shown::ABoxClosingByItself);
    if (!closing) continue;
    EXPECT_EQ(closing->after, std::chrono::milliseconds(platform::kStopBoxShownFor));
    EXPECT_EQ(closing->onReadable, platform::RepeatedStopDescriptor());
  }
}

namespace {

// A file dialog that notes how it was closed.
class NotingFileDialog final : public platform::FileDialog {
 public:
  const platform::FileDialogView& View() const override { return view_; }
  void ClickFile(int) override {}
  void DoubleClickFile(int) override {}
  void TypeName(const std::string&) override {}
  void PressAccept() override { view_.closed = accepted = true; }
  void PressCancel() override { view_.closed = cancelled = true; }
  bool accepted = false;
  bool cancelled = false;

 private:
  platform::FileDialogView view_;
};

}  // namespace

// Also inside the stop's action: its work has no files to choose.
TEST_F(DialogsOnceStopped, FileDialogsAndTheFolderPickerAreCancelled) {
  for (const bool byTheStop : {false, true}) {
    SCOPED_TRACE(byTheStop ? "in the stop's action" : "a stop requested");
    capture.dialogs.fileDialogUsers = {[](platform::FileDialog& dialog) { dialog.PressAccept(); }};
    capture.dialogs.folders = {"/home/pilot/fs9/"};
    NotingFileDialog file;
    std::string folder = "not asked";
    const auto ask = [&] {
      platform::CurrentDialogs().ShowFileDialog(file);
      folder = platform::CurrentDialogs().BrowseForFolder("Select the folder", "/home/pilot/");
    };
    platform::RequestStop();
    testsupport::RunAsTheStopsAction(byTheStop, ask);
    platform::ClearStopRequest();
    EXPECT_TRUE(file.cancelled);
    EXPECT_FALSE(file.accepted);
    EXPECT_EQ(folder, "");
    EXPECT_TRUE(capture.dialogs.fileDialogsShown.empty());
    EXPECT_TRUE(capture.dialogs.browsed.empty());
  }
}
