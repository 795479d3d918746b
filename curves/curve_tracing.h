#pragma once

#include <cstdint>

namespace mirelka {

// Where traced points go; the graph view draws them.
class CurvePlotter {
 public:
  virtual ~CurvePlotter() = default;
  // (X, Y) in mathematical coordinates, Y up.
  virtual void PlotCartesian(double X, double Y) = 0;
  virtual void PlotPolar(double r, double theta) = 0;
};

// Traces curve `curveIndex` point by point, with `axisExtent` as its recipe's s.
// It does not clear what is drawn already.
void DrawFunctionGraph(std::int16_t curveIndex, std::int16_t axisExtent, CurvePlotter& plot);

}  // namespace mirelka
