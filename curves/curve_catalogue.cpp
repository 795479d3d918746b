#include "curves/curve_catalogue.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace mirelka {
namespace {

using enum CurveKind;

// Each caption beside the equation as a screen reader is to say it.
constexpr std::array<CurveSpec, curveCount> catalogue{{
    {0, "x2 + y2 = 1", "x squared plus y squared equals 1", Cartesian, 2, 0.02, false},
    {1, "9 x2 + 4 y2 = 36", "9 x squared plus 4 y squared equals 36", Cartesian, 4, 0.02, false},
    {2, "9 x2 - 4 y2 = 36", "9 x squared minus 4 y squared equals 36", Cartesian, 6, 0.5, false},
    {3, "9 x2 - 4 y2 = -36", "9 x squared minus 4 y squared equals minus 36", Cartesian, 8, 0.5, false},
    {4, "y2 = 4 x", "y squared equals 4 x", Cartesian, 8, 0.02, false},
    {5, "y2 = -4 x", "y squared equals minus 4 x", Cartesian, 8, 0.02, false},
    {6, "r = 3", "r equals 3", Polar, 4, 0.02, false},
    {7, "r = 4 cosθ", "r equals 4 cos θ", Polar, 5, 0.02, false},
    {8, "θ = π/3", "θ equals π over 3", Polar, 3, 0.02, false},
    {9, "r cos (θ-π/3 ) = 2 ", "r cos of θ minus π over 3 equals 2", Polar, 6, 0.06, false},
    {10, "2 r = θ", "2 r equals θ", Polar, 6, 0.1, false},
    {11, "r = sin 4θ", "r equals sin 4 θ", Polar, 1, 0.02, true},
    {12, "r = sin 4/3θ", "r equals sin of 4 thirds θ", Polar, 1, 0.02, true},
    {13, "r = 1 + cosθ", "r equals 1 plus cos θ", Polar, 2, 0.02, false},
}};

// Length in bytes of the UTF-8 character that starts with this byte.
std::size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}

bool InBand(double L, double R, double t) { return L > R - t && L < R + t; }

}  // namespace

const CurveSpec& curve(int index) { return catalogue.at(static_cast<std::size_t>(index)); }

std::pair<std::string_view, std::string_view> EquationSides(int index) {
  const std::string_view caption = curve(index).caption;
  const std::size_t equals = caption.find('=');
  const std::size_t rightStart = equals + 1 + Utf8Length(caption[equals + 1]);
  return {caption.substr(0, equals), caption.substr(rightStart)};
}

Sides EvaluateSides(int index, float X, float Y, double r, double theta) {
  const double x = X;
  const double y = Y;
  switch (curve(index).index) {
    case 0: return {x * x + y * y, 1};
    case 1: return {9 * x * x + 4 * y * y, 36};
    case 2: return {9 * x * x - 4 * y * y, 36};
    case 3: return {9 * x * x - 4 * y * y, -36};
    case 4: return {y * y, 4 * x};
    case 5: return {y * y, -4 * x};
    case 6: return {r, 3};
    case 7: return {r, 4 * std::cos(theta)};
    case 8: return {theta < Pi ? theta : theta - Pi, Pi / 3};
    case 9: return {r * std::cos(theta - Pi / 3), 2};
    case 10: return {2 * r, theta};
    case 11: return {r, std::sin(4 * theta)};
    case 12: return {r, std::sin((4.0 / 3.0) * theta)};
    default: return {r, 1 + std::cos(theta)};  // 13; curve() has checked the range
  }
}

std::int16_t IsOnCurve(int index, double L, double R) {
  const CurveSpec& entry = curve(index);
  const double t = entry.hitTolerance;
  const bool on = InBand(L, R, t) || (entry.twoSided && InBand(-L, R, t));
  return on ? onCurveFlag : offCurveFlag;
}

}  // namespace mirelka
