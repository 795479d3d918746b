/*
 * Pins down the curve catalogue: its rows and equation texts, its value of Pi, the two sides it
 * computes for a position, and the test of whether those sides agree closely enough to count as on
 * the curve. The expected table and the SidesCase list go by curve index, so reordering the
 * catalogue means reordering both. The IsOnCurve tests take their tolerances from the catalogue,
 * whose values the first test checks against the table.
 */
#include "curves/curve_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace mirelka {
namespace {

struct CatalogueRow {
  const char* caption;
  CurveKind kind;
  int axisExtent;
  double hitTolerance;
  bool twoSided;
  const char* left;
  const char* right;
};

using enum CurveKind;
// A row's position is its curve index. The side texts keep the space before the equals sign and
// drop the one after it: "r = 3" splits into "r " and "3". A trailing space in the caption stays
// with the right side, as in "2 ".
const CatalogueRow expected[curveCount] = {
    {"x2 + y2 = 1", Cartesian, 2, 0.02, false, "x2 + y2 ", "1"},
    {"9 x2 + 4 y2 = 36", Cartesian, 4, 0.02, false, "9 x2 + 4 y2 ", "36"},
    {"9 x2 - 4 y2 = 36", Cartesian, 6, 0.5, false, "9 x2 - 4 y2 ", "36"},
    {"9 x2 - 4 y2 = -36", Cartesian, 8, 0.5, false, "9 x2 - 4 y2 ", "-36"},
    {"y2 = 4 x", Cartesian, 8, 0.02, false, "y2 ", "4 x"},
    {"y2 = -4 x", Cartesian, 8, 0.02, false, "y2 ", "-4 x"},
    {"r = 3", Polar, 4, 0.02, false, "r ", "3"},
    {"r = 4 cosθ", Polar, 5, 0.02, false, "r ", "4 cosθ"},
    {"θ = π/3", Polar, 3, 0.02, false, "θ ", "π/3"},
    {"r cos (θ-π/3 ) = 2 ", Polar, 6, 0.06, false, "r cos (θ-π/3 ) ", "2 "},
    {"2 r = θ", Polar, 6, 0.1, false, "2 r ", "θ"},
    {"r = sin 4θ", Polar, 1, 0.02, true, "r ", "sin 4θ"},
    {"r = sin 4/3θ", Polar, 1, 0.02, true, "r ", "sin 4/3θ"},
    {"r = 1 + cosθ", Polar, 2, 0.02, false, "r ", "1 + cosθ"},
};

TEST(CurveCatalogue, EveryRowAndItsSideTexts) {
  for (int i = 0; i < curveCount; ++i) {
    // Names the curve in any failure message, as the expectations in the loop look alike for each
    // row.
    SCOPED_TRACE("curve " + std::to_string(i));
    const CurveSpec& actual = curve(i);
    const CatalogueRow& row = expected[i];
    EXPECT_EQ(actual.index, i);
    EXPECT_EQ(actual.caption, row.caption);
    EXPECT_EQ(actual.kind, row.kind);
    EXPECT_EQ(actual.axisExtent, row.axisExtent);
    EXPECT_EQ(actual.hitTolerance, row.hitTolerance);
    EXPECT_EQ(actual.twoSided, row.twoSided);
    const auto [left, right] = EquationSides(i);
    EXPECT_EQ(left, row.left);
    EXPECT_EQ(right, row.right);
  }
}

TEST(CurveCatalogue, IndexOutsideTheListIsRefused) {
  // The indices tried are the nearest invalid ones on either side of 0 to curveCount - 1.
  EXPECT_THROW(curve(-1), std::out_of_range);
  EXPECT_THROW(curve(curveCount), std::out_of_range);
}

TEST(CurveCatalogue, PiAndItsMultiplesAreTheProgramsOwn) {
  // EXPECT_EQ compares doubles exactly, so a more precise π would fail here, and so would
  // multiples that were not derived from 3.1416.
  EXPECT_EQ(Pi, 3.1416);
  EXPECT_EQ(2 * Pi, 6.2832);
  EXPECT_EQ(Pi / 3, 1.0472);
  EXPECT_EQ(4 * Pi, 12.5664);
  EXPECT_EQ(6 * Pi, 18.8496);
}

// A position in both coordinate forms with the two side values expected for it. X and Y are float,
// as EvaluateSides is to be tried with single values, while r and theta are double. Coordinates
// that play no part in a case's equation are mostly left at 0.
struct SidesCase {
  const char* name;
  int index;
  float X, Y;
  double r, theta;
  double L, R;
  // GoogleTest finds this friend by argument lookup and prints the case's name instead of its raw
  // bytes.
  friend void PrintTo(const SidesCase& c, std::ostream* out) { *out << c.name; }
};

class EvaluateSidesTest : public ::testing::TestWithParam<SidesCase> {};

TEST_P(EvaluateSidesTest, GivesBothSides) {
  const SidesCase& c = GetParam();
  const Sides sides = EvaluateSides(c.index, c.X, c.Y, c.r, c.theta);
  // Allows a few units in the last place, which cases such as ray_opposite may need: Pi + Pi / 3
  // has to come back to Pi / 3.
  EXPECT_DOUBLE_EQ(sides.L, c.L);
  EXPECT_DOUBLE_EQ(sides.R, c.R);
}

// 0.6f is not the double 0.6, so the circle's expected left side is worked out from the widened
// floats, not written as 1.
const double X06 = 0.6f, Y08 = 0.8f;  // the single values, widened
// The lambda makes each case's name part of the test's name, so names must be unique and hold only
// letters, digits and underscores. Cases off the curve belong here too: the ellipse at (1, 2)
// gives 9 + 16 = 25 against 36.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EvaluateSidesTest,
    ::testing::Values(
        SidesCase{"circle", 0, 0.6f, 0.8f, 1, 0, X06 * X06 + Y08 * Y08, 1},
        SidesCase{"ellipse", 1, 1, 2, 0, 0, 9 + 16, 36},
        SidesCase{"hyperbola", 2, 2, 1, 0, 0, 36 - 4, 36},
        SidesCase{"conjugate_hyperbola", 3, 0, 3, 0, 0, -36, -36},
        SidesCase{"parabola_right", 4, 1, 2, 0, 0, 4, 4},
        SidesCase{"parabola_left", 5, -1, 2, 0, 0, 4, 4},
        SidesCase{"circle_about_origin", 6, 0, 0, 3, 1, 3, 3},
        SidesCase{"circle_through_origin", 7, 0, 0, 2, Pi / 3, 2, 4 * std::cos(Pi / 3)},
        SidesCase{"ray_below_pi", 8, 0, 0, 1, 1.0, 1.0, Pi / 3},
        SidesCase{"ray_opposite", 8, 0, 0, 1, Pi + Pi / 3, Pi / 3, Pi / 3},
        SidesCase{"ray_at_pi", 8, 0, 0, 1, Pi, 0, Pi / 3},  // the negative x-axis is the angle 0 of the line
        SidesCase{"line", 9, 0, 0, 4, 0, 4 * std::cos(-Pi / 3), 2},
        SidesCase{"spiral", 10, 0, 0, 0.5, 1, 1, 1},
        SidesCase{"rose", 11, 0, 0, 0.5, 0.2, 0.5, std::sin(0.8)},
        SidesCase{"rose_four_thirds", 12, 0, 0, 0.5, 0.9, 0.5, std::sin((4.0 / 3.0) * 0.9)},
        SidesCase{"cardioid", 13, 0, 0, 1.5, Pi / 3, 1.5, 1 + std::cos(Pi / 3)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(IsOnCurve, WidenedSingleValuesOfTheUnitCircleAreOnIt) {
  const Sides sides = EvaluateSides(0, 0.6f, 0.8f, 1, 0);
  // The squares of the widened 0.6f and 0.8f add up to about 1.00000005, a little over 1 but far
  // inside the circle's tolerance of 0.02.
  EXPECT_GT(sides.L, 1.0);
  EXPECT_LT(sides.L, 1.0 + 1e-7);
  EXPECT_EQ(IsOnCurve(0, sides.L, sides.R), onCurveFlag);
}

TEST(IsOnCurve, BandEdgesAreStrictOnEveryCurve) {
  for (int i = 0; i < curveCount; ++i) {
    SCOPED_TRACE("curve " + std::to_string(i));
    const double t = curve(i).hitTolerance;
    // With R at 0.3 the negated left side stays well outside the roses' tolerance of 0.02, so it
    // cannot put an edge value on the curve. For the circle, 0.3198 is on and 0.32 is off.
    const double R = 0.3;
    EXPECT_EQ(IsOnCurve(i, R, R), onCurveFlag);
    EXPECT_EQ(IsOnCurve(i, R - t * 0.99, R), onCurveFlag);
    EXPECT_EQ(IsOnCurve(i, R + t * 0.99, R), onCurveFlag);
    EXPECT_EQ(IsOnCurve(i, R - t, R), offCurveFlag);
    EXPECT_EQ(IsOnCurve(i, R + t, R), offCurveFlag);
  }
}

TEST(IsOnCurve, OnlyTheRosesAcceptTheNegatedLeftSide) {
  for (int i = 0; i < curveCount; ++i) {
    SCOPED_TRACE("curve " + std::to_string(i));
    const bool rose = i == 11 || i == 12;
    // The sides lie 1 apart, more than the widest tolerance of 0.5, so only a curve that also
    // tries -L can match.
    EXPECT_EQ(IsOnCurve(i, 0.5, -0.5), rose ? onCurveFlag : offCurveFlag);
    // The band around -L is strict as well: for a rose, L = 0.52 negates to -0.52, exactly 0.02
    // from R, and is off.
    EXPECT_EQ(IsOnCurve(i, 0.5 + curve(i).hitTolerance, -0.5), offCurveFlag);
  }
}

// The other tests compare with onCurveFlag by name and would pass with a flag of 1; this one fixes
// the value, which as a signed 16-bit number is -1.
TEST(IsOnCurve, FlagHasAllBitsSet) { EXPECT_EQ(static_cast<std::uint16_t>(onCurveFlag), 0xFFFF); }

}  // namespace
}  // namespace mirelka
