#include "curves/pointer_readout.h"

#include <charconv>
#include <cmath>

#include "curves/curve_catalogue.h"

namespace mirelka {
namespace {

// The angle of the point (X, Y) in [0, 2·Pi), by the quadrant rules on the signs
// of X and Y. On the vertical axis the quotient Y/X has no value, so the angle
// is taken there as Pi/2 above the origin, 2·Pi − Pi/2 below it and 0 at it.
double Angle(double X, double Y) {
  if (X == 0) {
    if (Y > 0) return Pi / 2;
    if (Y < 0) return 2 * Pi - Pi / 2;
    return 0;
  }
  const double theta0 = std::atan(Y / X);
  if (X >= 0 && Y >= 0) return theta0;
  if (X < 0) return Pi + theta0;
  return 2 * Pi + theta0;
}

}  // namespace

// Rounds the exact binary value to the nearest hundredth, a tie to the even
// hundredth (as printf does), and shows no minus sign on a value that rounds to
// zero. Values that are not finite have no digits to show: "∞", "-∞" and "?".
std::string FormatReadout(double value) {
  if (std::isnan(value)) return "?";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  // The largest double has 309 digits before the point.
  char buffer[320];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  std::string text(buffer, end);
  if (text == "-0.00") text.erase(0, 1);
  return text;
}

PointerReadout ReadPointer(int index, float x, float y) {
  PointerReadout out;
  out.X = x;
  out.Y = -y;
  const double X = out.X;
  const double Y = out.Y;
  out.positionTexts[0] = FormatReadout(X);
  out.positionTexts[1] = FormatReadout(Y);

  out.theta = Angle(X, Y);
  out.r = std::sqrt(X * X + Y * Y);
  out.positionTexts[2] = FormatReadout(out.r);
  out.positionTexts[3] = FormatReadout(out.theta / Pi);
  out.positionTexts[4] = FormatReadout(-out.r);
  const double opposite = out.theta < Pi ? out.theta + Pi : out.theta - Pi;
  out.positionTexts[5] = FormatReadout(opposite / Pi);

  const Sides sides = EvaluateSides(index, out.X, out.Y, out.r, out.theta);
  out.L = sides.L;
  out.R = sides.R;
  out.leftText = FormatReadout(out.L);
  out.rightText = FormatReadout(out.R);
  out.onCurve = IsOnCurve(index, out.L, out.R);
  return out;
}

}  // namespace mirelka
