// The install points: the standard service until another is installed, and a service without a
// standard that must be installed before it is asked for.
#include "platform/installed.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantorra::platform {
namespace {

struct Service {
  virtual ~Service() = default;
  virtual int Answer() { return 1; }
};

struct Other final : Service {
  int Answer() override { return 2; }
};

TEST(Installed, TheStandardServiceUntilAnotherIsInstalled) {
  Installed<Service> point;
  Other other;
  EXPECT_EQ(point.Current().Answer(), 1);
  point.Install(&other);
  EXPECT_EQ(point.Current().Answer(), 2);
  point.Install(nullptr);
  EXPECT_EQ(point.Current().Answer(), 1);
}

TEST(MustInstall, AskingWhileNothingIsInstalledIsAFaultThatNamesTheService) {
  MustInstall<Service> point("Service");
  Other other;
  try {
    point.Current();
    ADD_FAILURE() << "no fault";
  } catch (const std::logic_error& fault) {
    EXPECT_STREQ(fault.what(), "nothing installed as Service");
  }
  point.Install(&other);
  EXPECT_EQ(&point.Current(), &other);
  point.Install(nullptr);
  EXPECT_THROW(point.Current(), std::logic_error);
}

}  // namespace
}  // namespace vantorra::platform
