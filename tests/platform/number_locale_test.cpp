/*
 * Checks how numbers become text: a fixed locale puts its given separator before the fraction, and
 * with nothing installed the current locale writes 0.5 as three characters.
 */
#include <gtest/gtest.h>

#include "platform/number_locale.h"

using namespace vantorra::platform;

TEST(NumberLocale, TheDoubleWritesWithItsSeparator) {
  FixedNumberLocale comma(",");
  EXPECT_EQ(comma.NumberText(0.5), "0,5");
  EXPECT_EQ(comma.NumberText(-12.25), "-12,25");
  EXPECT_EQ(comma.NumberText(7), "7");
}

TEST(NumberLocale, TheDesktopWritesAHalfAsThreeCharacters) {
  InstallNumberLocale(nullptr);
  const std::string half = CurrentNumberLocale().NumberText(0.5);
  ASSERT_EQ(half.size(), 3u) << half;
  EXPECT_EQ(half[0], '0');
  EXPECT_EQ(half[2], '5');
}
