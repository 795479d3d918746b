#include "explorer/closeness.h"

#include <algorithm>
#include <cmath>

#include "curves/curve_catalogue.h"

namespace mirelka {

int ClosenessStep(int index, double L, double R) {
  if (IsOnCurve(index, L, R) != offCurveFlag) return 0;
  const CurveSpec& entry = curve(index);
  double distance = std::abs(L - R);
  if (entry.twoSided) distance = std::min(distance, std::abs(-L - R));
  const double beyond = (distance - entry.hitTolerance) / entry.hitTolerance;
  if (!(beyond < std::ldexp(1.0, closenessSteps))) return 1;  // far off, or not a number
  const int halvings = beyond < 1 ? 0 : static_cast<int>(std::floor(std::log2(beyond))) + 1;
  return std::max(1, closenessSteps - halvings);
}

}  // namespace mirelka
