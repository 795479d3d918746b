/*
 * Checks GraphView by having it draw on a RecordingSurface, which keeps each call with its
 * operation, values and colour, and then reading that record back. The axis tests pass a curve's
 * index to DrawAxes and compare the clear, the scale and the lines with numbers worked by hand or
 * from the curve's axisExtent. The point tests plot through PlotCartesian and PlotPolar and expect
 * the recorded y to have the opposite sign to the one given.
 */
#include "graph/graph_view.h"

#include <gtest/gtest.h>

#include <array>

#include <cmath>

#include "curves/curve_catalogue.h"
#include "fakes/recording_surface.h"

namespace mirelka {
namespace {

using fakes::RecordingSurface;
using Op = RecordingSurface::Op;

const Rgb blue{0, 0, 250};

// The unit circle's view, worked by hand: s = 2, the view 4.4 across from
// -2.2, axes to ±2.1, ticks at -2 to 2 reaching 2/90 = 0.0222 either side.
TEST(DrawAxes, ClearsScalesAndDrawsAxesThenTicksInOrder) {
  RecordingSurface surface;
  GraphView(surface, blue).DrawAxes(0);
  constexpr double t = 0.0222222;
  // Each row is x1, y1, x2, y2. After the two axes, each whole number has its tick on the x axis
  // and then its tick on the y axis, so the order of the rows matters.
  const std::vector<std::array<double, 4>> lines{
      {-2.1, 0, 2.1, 0}, {0, -2.1, 0, 2.1},
      {-2, t, -2, -t},   {t, -2, -t, -2}, {-1, t, -1, -t}, {t, -1, -t, -1}, {0, t, 0, -t}, {t, 0, -t, 0},
      {1, t, 1, -t},     {t, 1, -t, 1},   {2, t, 2, -t},   {t, 2, -t, 2}};
  // Asserted, not just expected, because calls[i + 2] below would run past the end of a shorter
  // record. Here it is 2 + 12 = 14 calls.
  ASSERT_EQ(surface.calls.size(), 2 + lines.size());
  EXPECT_EQ(surface.calls[0].op, Op::Clear);
  ASSERT_EQ(surface.calls[1].op, Op::Scale);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(surface.calls[1].values[i], i < 2 ? -2.2 : 4.4, 1e-12) << i;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& call = surface.calls[i + 2];
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(call.op, Op::Line);
    EXPECT_EQ(call.colour, axisColor);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(call.values[j], lines[i][j], 1e-6) << j;
  }
}

// Every view has a tick at each whole unit from -s to s on both axes, ends included.
TEST(DrawAxes, TicksEveryWholeUnitOfEveryExtent) {
  for (const int index : {11, 8, 3}) {  // extents 1, 3 and 8
    const int s = curve(index).axisExtent;
    RecordingSurface surface;
    GraphView(surface, blue).DrawAxes(static_cast<std::int16_t>(index));
    const auto lines = surface.Only(Op::Line);
    // Two axes and 2s + 1 ticks on each: an extent of 3 gives 2 + 2 * 7 = 16 lines.
    ASSERT_EQ(lines.size(), 2u + 2u * (2 * s + 1)) << "extent " << s;
    EXPECT_FLOAT_EQ(static_cast<float>(lines[2].values[0]), static_cast<float>(-s));
    EXPECT_FLOAT_EQ(static_cast<float>(lines.back().values[1]), static_cast<float>(s));
    // Half a tick is s/90, so it grows with the view: 0.0222 at extent 2, 0.0889 at 8.
    EXPECT_NEAR(lines[2].values[1], s / 90.0, 1e-6);
  }
}

TEST(DrawAxes, ViewSpansTheCurvesExtentOnBothAxes) {
  RecordingSurface surface;
  GraphView(surface, blue).DrawAxes(0);
  const auto scale = surface.Only(Op::Scale).at(0).values;
  EXPECT_DOUBLE_EQ(scale[0], -2.2);
  EXPECT_DOUBLE_EQ(scale[1], -2.2);
  // The scale holds a corner and a size, so their sum is the far edge: -2.2 + 4.4 = 2.2.
  EXPECT_DOUBLE_EQ(scale[0] + scale[2], 2.2);
  EXPECT_DOUBLE_EQ(scale[1] + scale[3], 2.2);
}

TEST(PlotPoints, CartesianAndPolarLandAtUserCoordinatesWithYDown) {
  RecordingSurface surface;
  GraphView view(surface, blue);
  view.PlotCartesian(0.5, 1);
  view.PlotPolar(2, Pi / 3);
  // A negative radius points the opposite way: -1 at angle 0 lands at x = -1.
  view.PlotPolar(-1, 0);
  const auto points = surface.Only(Op::Point);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].values[0], 0.5);
  EXPECT_EQ(points[0].values[1], -1);
  EXPECT_FLOAT_EQ(static_cast<float>(points[1].values[0]), static_cast<float>(2 * std::cos(Pi / 3)));
  EXPECT_FLOAT_EQ(static_cast<float>(points[1].values[1]), static_cast<float>(-(2 * std::sin(Pi / 3))));
  EXPECT_EQ(points[2].values[0], -1);
  for (const auto& point : points) EXPECT_EQ(point.colour, blue);
}

TEST(PlotPoints, ValuesBeyondSinglePrecisionStayFiniteAndFarAway) {
  RecordingSurface surface;
  GraphView view(surface, blue);
  // 1e300 does not fit a float, and converting it unclamped would be undefined behaviour. The
  // largest float is expected instead, positive in y too because -1e300 changes sign.
  view.PlotCartesian(1e300, -1e300);
  const auto point = surface.Only(Op::Point).at(0);
  EXPECT_EQ(point.values[0], std::numeric_limits<float>::max());
  EXPECT_EQ(point.values[1], std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace mirelka
