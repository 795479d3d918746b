#include "curves/curve_tracing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"

namespace mirelka {
namespace {

struct Plot {
  bool polar;
  double a, b;  // (X, Y) or (r, θ)
  friend bool operator==(const Plot&, const Plot&) = default;
};

class RecordingPlotter final : public CurvePlotter {
 public:
  void PlotCartesian(double X, double Y) override { plots.push_back({false, X, Y}); }
  void PlotPolar(double r, double theta) override { plots.push_back({true, r, theta}); }
  std::vector<Plot> plots;
};

std::vector<Plot> Trace(int index) {
  RecordingPlotter plotter;
  DrawFunctionGraph(static_cast<std::int16_t>(index), curve(index).axisExtent, plotter);
  return plotter.plots;
}

struct Recipe {
  int index;
  bool polar;
  std::size_t points;
  bool byFirst;  // the parameter shows in the first coordinate (X or r), else in the second (Y or θ)
  double first, last;
};

// The last parameter is the accumulated sum, a little off the limit's multiple.
const double lastOfTurn = 6.279999999999888;
const Recipe recipes[] = {
    {0, true, 1257, false, 0, lastOfTurn},
    {1, false, 1257, true, 2, 2 * std::cos(lastOfTurn)},
    {3, false, 2 * 1601, true, -8, 7.999999999999748},
    {4, false, 1601, false, -8, 7.999999999999748},
    {5, false, 1601, false, -8, 7.999999999999748},
    {6, true, 1257, false, 0, lastOfTurn},
    {7, true, 1257, false, 0, lastOfTurn},
    {8, true, 1401, true, -3.5, 3.499999999999895},
    {9, true, 1257, false, 0, lastOfTurn},
    {10, true, 2514, false, 0, 12.565000000000564},
    {11, true, 3142, false, 0, 6.28199999999953},
    {12, true, 3142, false, 0, 18.84600000000049},
    {13, true, 1257, false, 0, lastOfTurn},
};

TEST(DrawFunctionGraph, EachRecipeStepsAsAnAccumulatedSum) {
  for (const Recipe& recipe : recipes) {
    SCOPED_TRACE("curve " + std::to_string(recipe.index));
    const auto plots = Trace(recipe.index);
    ASSERT_EQ(plots.size(), recipe.points);
    for (const Plot& plot : plots) ASSERT_EQ(plot.polar, recipe.polar);
    const auto parameter = [&](const Plot& plot) { return recipe.byFirst ? plot.a : plot.b; };
    EXPECT_EQ(parameter(plots.front()), recipe.first);
    EXPECT_EQ(parameter(plots.back()), recipe.last);
  }
}

TEST(DrawFunctionGraph, PointsLieOnTheirCurves) {
  const auto ellipse = Trace(1);
  for (const Plot& p : ellipse) EXPECT_NEAR(9 * p.a * p.a + 4 * p.b * p.b, 36, 1e-9);
  const auto parabola = Trace(5);
  for (const Plot& p : parabola) EXPECT_DOUBLE_EQ(p.a, -(p.b * p.b / 4));
  const auto line = Trace(8);
  EXPECT_EQ(line.front().a, -3.5);
  EXPECT_NEAR(line.back().a, 3.5, 1e-9);
  const auto rose = Trace(12);
  // x87 keeps some steps in 80 bits, which moves the last bits: 1e-12 is that,
  // and a billionth of a pixel.
  for (const Plot& p : rose) EXPECT_NEAR(p.a, std::sin(p.b * 4 / 3), 1e-12);
}

TEST(DrawFunctionGraph, HyperbolaDrawsItsVerticesAndNoSquareRootOfANegative) {
  const auto plots = Trace(2);
  ASSERT_EQ(plots.size(), 2u * (401 + 401));
  for (const Plot& plot : plots) ASSERT_TRUE(std::isfinite(plot.a) && std::isfinite(plot.b));
  // The first branch ends a hair below −2; the second starts at exactly 2.
  const Plot& leftVertex = plots[2 * 400];
  EXPECT_LT(leftVertex.a, -2);
  EXPECT_NEAR(leftVertex.a, -2, 1e-12);
  EXPECT_NEAR(leftVertex.b, 0, 1e-5);
  EXPECT_EQ(plots[2 * 401], (Plot{false, 2, 0}));
  EXPECT_EQ(plots[2 * 401 + 1], (Plot{false, 2, -0.0}));
  // Each step draws the point and its mirror image.
  for (std::size_t i = 0; i < plots.size(); i += 2) ASSERT_EQ(plots[i + 1].b, -plots[i].b);
  EXPECT_NEAR(plots.back().a, 6, 1e-12);
}

TEST(DrawFunctionGraph, LineInPolarFormPassesHugeRadiiOnAsFiniteValues) {
  const auto plots = Trace(9);
  double largest = 0;
  for (const Plot& plot : plots) {
    ASSERT_TRUE(std::isfinite(plot.a));
    largest = std::max(largest, std::abs(plot.a));
  }
  EXPECT_GT(largest, 1000);
}

// How near each traced point's two sides must agree, as the pointer over it
// reads them, and which points the readout's rules never put on the curve.
struct OnCurveCase {
  int index;
  double tolerance;
  const char* why;
  bool (*exempt)(const Plot& plot) = nullptr;  // (r, θ) for a polar recipe
  const char* exemption = "";
};
const double turn = 2 * Pi;
const OnCurveCase onCurveCases[] = {
    {0, 1e-6, "the point's coordinates rounded to single precision, as the pointer gives them"},
    {1, 1e-5, "single precision, times the 9 and 4 before the squares"},
    {2, 1e-4, "single precision, times 9 x² and 4 y² up to 8 units out"},
    {3, 1e-4, "single precision, times 9 x² and 4 y² up to 8 units out"},
    {4, 1e-5, "single precision, times y² up to 8 units out"},
    {5, 1e-5, "single precision, times y² up to 8 units out"},
    {6, 1e-6, "single precision"},
    {7, 1e-4, "the readout's θ is formed with π as 3.1416, the trace's cosine with the true one"},
    {8, 1e-6, "single precision; θ is compared less one π on the far side"},
    {9, 1e-4, "π as 3.1416 in the readout's θ",
     [](const Plot& p) { return std::abs(p.a * std::cos(p.b)) > 6.6 || std::abs(p.a * std::sin(p.b)) > 6.6; },
     "the far points beyond the view, where the line runs out to radii of thousands"},
    {10, 1e-4, "π as 3.1416 in the readout's θ", [](const Plot& p) { return p.b >= turn; },
     "the outer turn: the readout's θ stays below 2π, so there 2r = θ + 2π"},
    {11, 1e-4, "π as 3.1416 in the readout's θ, four times over"},
    {12, 1e-4, "π as 3.1416 in the readout's θ",
     [](const Plot& p) { return p.b >= turn || p.a < 0; },
     "the extra petals: traced over three turns and with negative r, drawn where the readout's θ is not the trace's"},
    {13, 1e-4, "π as 3.1416 in the readout's θ"},
};
static_assert(std::size(onCurveCases) == curveCount);

// Every traced point is where the pointer reads the curve's own two sides as
// equal, and the window says so, but for the stated exceptions.
TEST(DrawFunctionGraph, EveryTracedPointSatisfiesItsOwnCurve) {
  for (const OnCurveCase& c : onCurveCases) {
    SCOPED_TRACE("curve " + std::to_string(c.index) + ": within " + std::to_string(c.tolerance) + " for " + c.why);
    ASSERT_EQ(c.index, &c - onCurveCases);
    const auto plots = Trace(c.index);
    std::size_t checked = 0;
    for (const Plot& plot : plots) {
      if (c.exempt && c.exempt(plot)) continue;
      const double X = plot.polar ? plot.a * std::cos(plot.b) : plot.a;
      const double Y = plot.polar ? plot.a * std::sin(plot.b) : plot.b;
      // In user units, y down, in single precision, as the graph hands the point on.
      const PointerReadout readout = ReadPointer(c.index, static_cast<float>(X), static_cast<float>(-Y));
      double apart = std::abs(readout.L - readout.R);
      if (curve(c.index).twoSided) apart = std::min(apart, std::abs(-readout.L - readout.R));
      ++checked;
      ASSERT_LE(apart, c.tolerance) << "at (" << X << ", " << Y << ") L " << readout.L << " R " << readout.R;
      ASSERT_EQ(readout.onCurve, onCurveFlag) << "at (" << X << ", " << Y << ")";
    }
    // An exception stays one: a fifth of the trace at least is held to its curve.
    EXPECT_GE(checked * 5, plots.size()) << c.exemption;
  }
}

TEST(DrawFunctionGraph, TracingTwiceGivesTheSamePoints) {
  for (int i = 0; i < curveCount; ++i) EXPECT_EQ(Trace(i), Trace(i)) << "curve " << i;
}

}  // namespace
}  // namespace mirelka
