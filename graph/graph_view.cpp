#include "graph/graph_view.h"

#include <cmath>
#include <limits>

#include "curves/curve_catalogue.h"

namespace mirelka {
namespace {

// Surface coordinates are single precision; a double beyond its range becomes
// the largest float of that sign (still far outside the view) rather than an
// undefined conversion.
float ToSurface(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (value > largest) return std::numeric_limits<float>::max();
  if (value < -largest) return std::numeric_limits<float>::lowest();
  return static_cast<float>(value);
}

}  // namespace

UserScale ViewScale(std::int16_t index) {
  const std::int16_t s = curve(index).axisExtent;
  const int span = s * 2;
  return {s * -1.1, s * -1.1, span * 1.1, span * 1.1};
}

void GraphView::DrawAxes(std::int16_t index) {
  const std::int16_t s = curve(index).axisExtent;
  const UserScale view = ViewScale(index);
  surface_.Clear();
  surface_.SetUserScale(view.left, view.top, view.width, view.height);

  const auto axisEnd = ToSurface(1.05 * s);
  surface_.Line(-axisEnd, 0, axisEnd, 0, axisColor);
  surface_.Line(0, -axisEnd, 0, axisEnd, axisColor);

  const auto tick = ToSurface(s / 90.0);
  for (int k = -s; k <= s; ++k) {
    const auto at = static_cast<float>(k);
    surface_.Line(at, tick, at, -tick, axisColor);
    surface_.Line(tick, at, -tick, at, axisColor);
  }
}

void GraphView::PlotCartesian(double X, double Y) {
  surface_.Point(ToSurface(X), ToSurface(-Y), curveColor_);
}

void GraphView::PlotPolar(double r, double theta) {
  surface_.Point(ToSurface(r * std::cos(theta)), ToSurface(-(r * std::sin(theta))), curveColor_);
}

}  // namespace mirelka
