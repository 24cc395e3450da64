#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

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
