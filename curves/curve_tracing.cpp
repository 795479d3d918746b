#include "curves/curve_tracing.h"

#include <cmath>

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

}  // namespace

void DrawFunctionGraph(std::int16_t curveIndex, std::int16_t axisExtent, CurvePlotter& plot) {
  const double s = axisExtent;
  switch (curveIndex) {
    case 0:
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(1, t); });
      break;
    case 1:
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotCartesian(2 * std::cos(t), 3 * std::sin(t)); });
      break;
    case 2: {
      const auto branch = [&](double X) { PlotMirrored(plot, X, std::sqrt(X * X - 4) * 3 / 2); };
      Step(-s, -2, 0.01, branch);
      Step(2, s, 0.01, branch);
      break;
    }
    case 3:
      Step(-s, s, 0.01, [&](double X) { PlotMirrored(plot, X, std::sqrt(X * X + 4) * 3 / 2); });
      break;
    case 4:
      Step(-s, s, 0.01, [&](double Y) { plot.PlotCartesian(Y * Y / 4, Y); });
      break;
    case 5:
      Step(-s, s, 0.01, [&](double Y) { plot.PlotCartesian(-(Y * Y / 4), Y); });
      break;
    case 6:
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(3, t); });
      break;
    case 7:
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(4 * std::cos(t), t); });
      break;
    case 8:
      Step(-3.5, 3.5, 0.005, [&](double r) { plot.PlotPolar(r, Pi / 3); });
      break;
    case 9:
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(2 / std::cos(t - Pi / 3), t); });
      break;
    case 10:
      Step(0, 4 * Pi, 0.005, [&](double t) { plot.PlotPolar(t / 2, t); });
      break;
    case 11:
      Step(0, 2 * Pi, 0.002, [&](double t) { plot.PlotPolar(std::sin(t * 4), t); });
      break;
    case 12:
      Step(0, 6 * Pi, 0.006, [&](double t) { plot.PlotPolar(std::sin(t * 4 / 3), t); });
      break;
    case 13:
      Step(0, 2 * Pi, 0.005, [&](double t) { plot.PlotPolar(1 + std::cos(t), t); });
      break;
    default:
      break;
  }
}

}  // namespace mirelka
