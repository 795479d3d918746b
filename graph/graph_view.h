#pragma once

#include <cstdint>

#include "curves/curve_tracing.h"
#include "graph/graph_surface.h"

namespace mirelka {

inline constexpr Rgb axisColor{0, 0, 0};

// The user scale of a curve's view: user x runs from left to left + width
// across the drawing area, user y from top to top + height downwards.
struct UserScale {
  double left;
  double top;
  double width;
  double height;
};
UserScale ViewScale(std::int16_t index);

// The graph's coordinate system and axes for a curve, and its curve points.
class GraphView final : public CurvePlotter {
 public:
  GraphView(GraphSurface& surface, Rgb curveColor) : surface_(surface), curveColor_(curveColor) {}

  // Clears the graph and draws the axes with unit ticks, scaled for the curve.
  void DrawAxes(std::int16_t index);
  void PlotCartesian(double X, double Y) override;
  void PlotPolar(double r, double theta) override;

 private:
  GraphSurface& surface_;
  Rgb curveColor_;
};

}  // namespace mirelka
