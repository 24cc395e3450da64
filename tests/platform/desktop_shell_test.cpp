#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/shell.h"
#include "support/temp_folder.h"

using namespace vantorra;

namespace {

// PATH with a folder in front of it for the object's lifetime.
class PathFirst {
 public:
  explicit PathFirst(const std::string& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", (folder + ":" + old_).c_str(), 1);
  }
  ~PathFirst() { setenv("PATH", old_.c_str(), 1); }
  PathFirst(const PathFirst&) = delete;
  PathFirst& operator=(const PathFirst&) = delete;

 private:
  std::string old_;
};

// This process's standard output and error go to a file for the object's lifetime (and to the
// children it starts meanwhile, unless they are given others).
class OutputToFile {
 public:
  explicit OutputToFile(const std::string& file) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  ~OutputToFile() {
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOutput_, STDOUT_FILENO);
    dup2(savedErrors_, STDERR_FILENO);
    close(savedOutput_);
    close(savedErrors_);
  }
  OutputToFile(const OutputToFile&) = delete;
  OutputToFile& operator=(const OutputToFile&) = delete;

 private:
  int savedOutput_ = dup(STDOUT_FILENO);
  int savedErrors_ = dup(STDERR_FILENO);
};

bool WaitPointerShown() {
  const QCursor* pointer = QGuiApplication::overrideCursor();
  return pointer && pointer->shape() == Qt::WaitCursor;
}

// Runs the event loop until the condition holds; false when it still does not after a minute
// (only so that an event that never comes fails the test instead of hanging it).
bool EventsUntil(const std::function<bool()>& condition) {
  const QDeadlineTimer bound(60000);
  while (!condition()) {
    if (bound.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

// A window system (offscreen), a document, and a desktop opener in front of PATH that waits for
// the test to hand it its exit code through a pipe.
class OpenerUnderWindowSystem : public ::testing::Test {
 protected:
  OpenerUnderWindowSystem() {
    const std::string release = folder.Path("release");
    mkfifo(release.c_str(), 0600);
    WriteOpener("#!/bin/sh\nread code < '" + release + "'\nexit \"$code\"\n");
  }

  void WriteOpener(const std::string& script) {
    chmod(folder.Write("bin/xdg-open", script).c_str(), 0755);
  }
  // Ends the opener with the code; returns once the opener has read it.
  void ReleaseOpener(int code) { std::ofstream(folder.Path("release")) << code << "\n"; }

  char name[14] = "test_platform";
  char* argv[2] = {name, nullptr};
  int argc = 1;
  QGuiApplication application{argc, argv};
  testsupport::TempFolder folder{"vantorra-opener"};
  const std::string document = folder.Write("Scenarios/Joe Bloggs.htm", "<html></html>");
  PathFirst path{folder.Path("bin")};
};

}  // namespace

// The desktop takes seconds to open an address or to give up on it: the wait pointer shows from
// the click until the opener ends, and is gone before the box that says it gave up comes.
TEST_F(OpenerUnderWindowSystem, TheWaitPointerShowsUntilTheOpenerEnds) {
  struct Case {
    int exitCode;
    bool refused;
  };
  for (const Case& c : {Case{0, false}, Case{3, true}}) {
    bool refused = false;
    bool pointerAtTheBox = true;
    ASSERT_EQ(platform::CurrentShell().Open(document,
                                            [&] {
                                              refused = true;
                                              pointerAtTheBox = WaitPointerShown();
                                            }),
              platform::kShellOpened);
    EXPECT_TRUE(WaitPointerShown()) << c.exitCode;
    QCoreApplication::processEvents();
    EXPECT_TRUE(WaitPointerShown()) << "ended before the opener, exit " << c.exitCode;
    ReleaseOpener(c.exitCode);
    EXPECT_TRUE(EventsUntil([] { return !WaitPointerShown(); })) << "still shown after exit " << c.exitCode;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.exitCode;
    if (c.refused) {
      EXPECT_TRUE(EventsUntil([&] { return refused; }));
      EXPECT_FALSE(pointerAtTheBox) << "the box came under the wait pointer";
    } else {
      EXPECT_FALSE(refused);
    }
  }
}

// An opener that cannot even start is told at once, by the caller's box as Open returns: the wait
// pointer has gone by then.
TEST_F(OpenerUnderWindowSystem, AnOpenerThatCannotStartLeavesNoWaitPointer) {
  WriteOpener("#!/nonexistent/interpreter\n");
  EXPECT_EQ(platform::CurrentShell().Open(document, [] { FAIL() << "refused later"; }), platform::kShellNoAssociation);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The browser's window taking the focus from the program's ends the wait, though the opener that
// started the browser stays until the browser is closed.
TEST_F(OpenerUnderWindowSystem, TheWaitPointerEndsWhenAnotherWindowTakesTheFocus) {
  ASSERT_EQ(platform::CurrentShell().Open(document, [] { FAIL() << "refused"; }), platform::kShellOpened);
  EXPECT_TRUE(WaitPointerShown());
  // What the window system tells when another program's window is made the active one (the
  // offscreen platform has no other program's windows).
  emit application.applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ReleaseOpener(0);
}

// The desktop's opener runs on after Open has returned; when it ends without opening the
// document (an exit code, or killed), the caller hears of it then. It is handed the document as
// a file address. What it and the browser it starts print stays out of the program's output and
// errors (the terminal the program runs in).
TEST(DesktopShell, AnOpenerThatGivesUpAfterStartingIsReported) {
  int argc = 0;
  std::unique_ptr<QCoreApplication> application;
  if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, nullptr);
  testsupport::TempFolder folder("vantorra-opener");
  const std::string document = folder.Write("Scenarios/Joe Bloggs.htm", "<html></html>");
  PathFirst path(folder.Path("bin"));
  for (const char* ending : {"exit 3", "kill -KILL $$"}) {
    const std::string opener =
        folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + folder.Path("handed") +
                                         "'\necho 'the opener speaks'\n"
                                         "echo 'the browser: Running as root without --no-sandbox is not supported' >&2\n" +
                                         ending + "\n");
    chmod(opener.c_str(), 0755);
    bool refused = false;
    int32_t opened = 0;
    {
      const OutputToFile output(folder.Path("terminal"));
      QEventLoop loop;
      QTimer stuck;  // an opener that never ends fails the test instead of hanging it
      stuck.setSingleShot(true);
      QObject::connect(&stuck, &QTimer::timeout, &loop, &QEventLoop::quit);
      opened = platform::CurrentShell().Open(document, [&] {
        refused = true;
        loop.quit();
      });
      stuck.start(60000);
      if (opened == platform::kShellOpened) loop.exec();
    }
    ASSERT_EQ(opened, platform::kShellOpened) << ending;
    EXPECT_TRUE(refused) << ending;
    const std::string terminal = folder.Read("terminal");
    EXPECT_EQ(terminal.find("the opener speaks"), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find("the browser: "), std::string::npos) << terminal;
    const std::string handed = folder.Read("handed");
    EXPECT_EQ(handed.rfind("file:///", 0), 0u) << handed;
    EXPECT_EQ(handed.substr(handed.size() - std::string("/Scenarios/Joe%20Bloggs.htm").size()),
              "/Scenarios/Joe%20Bloggs.htm");
  }
  EXPECT_EQ(platform::CurrentShell().Open(folder.Path("Scenarios/Nobody.htm"), [] { FAIL() << "not started"; }),
            platform::kShellFileNotFound);
}
