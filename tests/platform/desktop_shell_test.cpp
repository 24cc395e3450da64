#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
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

}  // namespace

// The desktop's opener runs on after Open has returned; when it ends without opening the
// document (an exit code, or killed), the caller hears of it then. It is handed the document as
// a file address.
TEST(DesktopShell, AnOpenerThatGivesUpAfterStartingIsReported) {
  int argc = 0;
  std::unique_ptr<QCoreApplication> application;
  if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, nullptr);
  testsupport::TempFolder folder("vantorra-opener");
  const std::string document = folder.Write("Scenarios/Joe Bloggs.htm", "<html></html>");
  PathFirst path(folder.Path("bin"));
  for (const char* ending : {"exit 3", "kill -KILL $$"}) {
    const std::string opener =
        folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + folder.Path("handed") + "'\n" + ending + "\n");
    chmod(opener.c_str(), 0755);
    bool refused = false;
    QEventLoop loop;
    QTimer stuck;  // an opener that never ends fails the test instead of hanging it
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, &loop, &QEventLoop::quit);
    ASSERT_EQ(platform::CurrentShell().Open(document, [&] {
                refused = true;
                loop.quit();
              }),
              platform::kShellOpened)
        << ending;
    stuck.start(60000);
    loop.exec();
    EXPECT_TRUE(refused) << ending;
    const std::string handed = folder.Read("handed");
    EXPECT_EQ(handed.rfind("file:///", 0), 0u) << handed;
    EXPECT_EQ(handed.substr(handed.size() - std::string("/Scenarios/Joe%20Bloggs.htm").size()),
              "/Scenarios/Joe%20Bloggs.htm");
  }
  EXPECT_EQ(platform::CurrentShell().Open(folder.Path("Scenarios/Nobody.htm"), [] { FAIL() << "not started"; }),
            platform::kShellFileNotFound);
}
