/*
 * Checks that Rnd repeats for a seed and stays in [0, 1), and that it yields to an installed
 * source until nullptr restores the seeded one.
 */
#include "core/random.h"

#include <gtest/gtest.h>

using namespace vantorra;

namespace {

// Always gives 0.25.
class Fixed : public Random {
 public:
  double Next() override { return 0.25; }
};

TEST(Random, TheSeededSourceRepeatsItselfStaysInItsRangeAndGivesWayToAnInstalledOne) {
  SeedRandom(42);
  double first[50];
  for (double& r : first) {
    r = Rnd();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
  SeedRandom(42);
  for (double r : first) EXPECT_EQ(Rnd(), r);

  Fixed fixed;
  InstallRandom(&fixed);
  EXPECT_EQ(Rnd(), 0.25);
  InstallRandom(nullptr);
  EXPECT_NE(Rnd(), 0.25);
}

}  // namespace
