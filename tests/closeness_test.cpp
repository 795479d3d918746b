#include "explorer/closeness.h"

#include <gtest/gtest.h>

#include <limits>

#include "curves/curve_catalogue.h"

namespace mirelka {
namespace {

struct StepCase {
  const char* name;
  int index;
  double beyondInTolerances;  // how far |L − R| lies beyond the band, in the curve's tolerance
  int step;
};

// The same distances, in each curve's own tolerance, give the same steps on
// the circle (0.02) and the hyperbola (0.5), and each step nearer halves it.
TEST(ClosenessStep, HalvesTheDistanceBeyondTheBandWithEachStepForAnyTolerance) {
  const StepCase cases[] = {
      {"just outside", 0, 0.01, 12}, {"just outside", 2, 0.01, 12}, {"one and a half", 0, 1.5, 11},
      {"one and a half", 2, 1.5, 11}, {"three", 0, 3.0, 10},         {"three", 2, 3.0, 10},
      {"a hundred", 0, 100.0, 5},    {"a hundred", 2, 100.0, 5},    {"2047", 0, 2047.0, 1},
      {"a million", 2, 1e6, 1},
  };
  for (const StepCase& c : cases) {
    const double t = curve(c.index).hitTolerance;
    const double R = curve(c.index).index == 0 ? 1 : 36;
    const double above = R + t + c.beyondInTolerances * t;
    EXPECT_EQ(ClosenessStep(c.index, above, R), c.step) << c.name << " above, curve " << c.index;
    const double below = R - t - c.beyondInTolerances * t;
    EXPECT_EQ(ClosenessStep(c.index, below, R), c.step) << c.name << " below, curve " << c.index;
  }
}

TEST(ClosenessStep, IsZeroInsideTheBandAndRisesAsTheSidesDrawTogether) {
  EXPECT_EQ(ClosenessStep(0, 1.01, 1), 0);
  int last = 0;
  for (double L = 40; L > 1.03; L = 1 + (L - 1) * 0.9) {
    const int step = ClosenessStep(0, L, 1);
    EXPECT_GE(step, last) << L;
    EXPECT_GE(step, 1);
    EXPECT_LE(step, closenessSteps);
    last = step;
  }
  EXPECT_EQ(last, closenessSteps);
}

// For the roses a negative radius counts, so the nearer of ±L decides.
TEST(ClosenessStep, TheRosesTakeTheNearerOfPlusAndMinusL) {
  EXPECT_EQ(ClosenessStep(11, -0.5, 0.51), 0);
  EXPECT_EQ(ClosenessStep(11, -0.5, 0.55), ClosenessStep(11, 0.5, 0.55));
  EXPECT_LT(ClosenessStep(6, -3.0, 3.05), ClosenessStep(6, 3.0, 3.05)) << "r = 3 takes no sign";
}

TEST(ClosenessStep, NotANumberOrInfinityIsFar) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ClosenessStep(0, nan, 1), 1);
  EXPECT_EQ(ClosenessStep(0, inf, 1), 1);
  EXPECT_EQ(ClosenessStep(10, 1, nan), 1);
}

}  // namespace
}  // namespace mirelka
