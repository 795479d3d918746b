#include "graph/graph_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "curves/curve_catalogue.h"
#include "fakes/recording_surface.h"

namespace mirelka {
namespace {

using fakes::RecordingSurface;
using Op = RecordingSurface::Op;

const Rgb blue{0, 0, 250};

// The exact sequence DrawAxes gives for extent s.
std::vector<RecordingSurface::Call> ExpectedAxes(int s) {
  std::vector<RecordingSurface::Call> calls{{Op::Clear}, {Op::Scale, {s * -1.1, s * -1.1, (s * 2) * 1.1, (s * 2) * 1.1}}};
  const float end = static_cast<float>(1.05 * s), tick = static_cast<float>(s / 90.0);
  calls.push_back({Op::Line, {-end, 0, end, 0}});
  calls.push_back({Op::Line, {0, -end, 0, end}});
  for (int k = -s; k <= s; ++k) {
    calls.push_back({Op::Line, {static_cast<double>(k), tick, static_cast<double>(k), -tick}});
    calls.push_back({Op::Line, {tick, static_cast<double>(k), -tick, static_cast<double>(k)}});
  }
  return calls;
}

TEST(DrawAxes, ClearsScalesAndDrawsAxesThenTicksInOrder) {
  for (const int index : {11, 0, 3}) {  // extents 1, 2 and 8
    const int s = curve(index).axisExtent;
    SCOPED_TRACE("extent " + std::to_string(s));
    RecordingSurface surface;
    GraphView(surface, blue).DrawAxes(static_cast<std::int16_t>(index));
    const auto expected = ExpectedAxes(s);
    ASSERT_EQ(surface.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("call " + std::to_string(i));
      EXPECT_EQ(surface.calls[i].op, expected[i].op);
      EXPECT_EQ(surface.calls[i].values, expected[i].values);
      if (surface.calls[i].op == Op::Line) {
        EXPECT_EQ(surface.calls[i].colour, axisColor);
      }
    }
  }
}

TEST(DrawAxes, ViewSpansTheCurvesExtentOnBothAxes) {
  RecordingSurface surface;
  GraphView(surface, blue).DrawAxes(0);
  const auto scale = surface.Only(Op::Scale).at(0).values;
  EXPECT_DOUBLE_EQ(scale[0], -2.2);
  EXPECT_DOUBLE_EQ(scale[1], -2.2);
  EXPECT_DOUBLE_EQ(scale[0] + scale[2], 2.2);
  EXPECT_DOUBLE_EQ(scale[1] + scale[3], 2.2);
}

TEST(PlotPoints, CartesianAndPolarLandAtUserCoordinatesWithYDown) {
  RecordingSurface surface;
  GraphView view(surface, blue);
  view.PlotCartesian(0.5, 1);
  view.PlotPolar(2, Pi / 3);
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
  view.PlotCartesian(1e300, -1e300);
  const auto point = surface.Only(Op::Point).at(0);
  EXPECT_EQ(point.values[0], std::numeric_limits<float>::max());
  EXPECT_EQ(point.values[1], std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace mirelka
