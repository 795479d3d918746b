#include "curves/curve_tracing.h"

#include <cmath>
#include <iterator>

#include "curves/curve_catalogue.h"

namespace mirelka {
namespace {

// The parameter is an accumulated sum, not start + k·step, and the limit is fixed
// before the first step: whether the value near the limit is drawn follows from
// the rounding of that sum.
template <typename Body>
void Step(double start, double limit, double step, Body body) {
  for (double t = start; t <= limit; t += step) body(t);
}

void PlotMirrored(CurvePlotter& plot, double X, double Y) {
  plot.PlotCartesian(X, Y);
  plot.PlotCartesian(X, -Y);
}

// Each curve's tracing, s being its axis extent, in the catalogue's order: a
// curve without its entry does not build.
using Recipe = void (*)(double s, CurvePlotter& plot);
constexpr Recipe recipes[] = {
    [](double, CurvePlotter& plot) {
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(1, t); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotCartesian(2 * std::cos(t), 3 * std::sin(t)); });
    },
    [](double s, CurvePlotter& plot) {
      const auto branch = [&](double X) { PlotMirrored(plot, X, std::sqrt(X * X - 4) * 3 / 2); };
      Step(-s, -2, 0.01, branch);
      Step(2, s, 0.01, branch);
    },
    [](double s, CurvePlotter& plot) {
      Step(-s, s, 0.01, [&](double X) { PlotMirrored(plot, X, std::sqrt(X * X + 4) * 3 / 2); });
    },
    [](double s, CurvePlotter& plot) {
      Step(-s, s, 0.01, [&](double Y) { plot.PlotCartesian(Y * Y / 4, Y); });
    },
    [](double s, CurvePlotter& plot) {
      Step(-s, s, 0.01, [&](double Y) { plot.PlotCartesian(-(Y * Y / 4), Y); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(3, t); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(4 * std::cos(t), t); });
    },
    [](double, CurvePlotter& plot) {
      Step(-3.5, 3.5, 0.005, [&](double r) { plot.PlotPolar(r, Pi / 3); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(2 / std::cos(t - Pi / 3), t); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 4 * Pi, 0.005, [&](double t) { plot.PlotPolar(t / 2, t); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 2 * Pi, 0.002, [&](double t) { plot.PlotPolar(std::sin(t * 4), t); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 6 * Pi, 0.006, [&](double t) { plot.PlotPolar(std::sin(t * 4 / 3), t); });
    },
    [](double, CurvePlotter& plot) {
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(1 + std::cos(t), t); });
    },
};
static_assert(std::size(recipes) == curveCount, "every curve has its tracing");

}  // namespace

void DrawFunctionGraph(std::int16_t curveIndex, std::int16_t axisExtent, CurvePlotter& plot) {
  recipes[static_cast<std::size_t>(curve(curveIndex).index)](axisExtent, plot);
}

}  // namespace mirelka
