#include "curves/curve_catalogue.h"

#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "curves/translatable.h"

namespace mirelka {
namespace {

using enum CurveKind;

// Each caption beside the equation as a teacher reads it aloud, for a screen reader.
constexpr std::array<CurveSpec, curveCount> catalogue{{
    {0, "x2 + y2 = 1", MIRELKA_TEXT("Curves", "x の 2 乗 プラス y の 2 乗 イコール 1"), Cartesian, 2, 0.02, false},
    {1, "9 x2 + 4 y2 = 36", MIRELKA_TEXT("Curves", "9 x の 2 乗 プラス 4 y の 2 乗 イコール 36"), Cartesian, 4, 0.02, false},
    {2, "9 x2 - 4 y2 = 36", MIRELKA_TEXT("Curves", "9 x の 2 乗 マイナス 4 y の 2 乗 イコール 36"), Cartesian, 6, 0.5, false},
    {3, "9 x2 - 4 y2 = -36", MIRELKA_TEXT("Curves", "9 x の 2 乗 マイナス 4 y の 2 乗 イコール マイナス 36"), Cartesian, 8, 0.5, false},
    {4, "y2 = 4 x", MIRELKA_TEXT("Curves", "y の 2 乗 イコール 4 x"), Cartesian, 8, 0.02, false},
    {5, "y2 = -4 x", MIRELKA_TEXT("Curves", "y の 2 乗 イコール マイナス 4 x"), Cartesian, 8, 0.02, false},
    {6, "r = 3", MIRELKA_TEXT("Curves", "r イコール 3"), Polar, 4, 0.02, false},
    {7, "r = 4 cosθ", MIRELKA_TEXT("Curves", "r イコール 4 コサイン θ"), Polar, 5, 0.02, false},
    {8, "θ = π/3", MIRELKA_TEXT("Curves", "θ イコール 3 分の π"), Polar, 3, 0.02, false},
    {9, "r cos (θ-π/3 ) = 2 ", MIRELKA_TEXT("Curves", "r コサイン かっこ θ マイナス 3 分の π かっこ閉じ イコール 2"), Polar, 6, 0.06, false},
    {10, "2 r = θ", MIRELKA_TEXT("Curves", "2 r イコール θ"), Polar, 6, 0.1, false},
    {11, "r = sin 4θ", MIRELKA_TEXT("Curves", "r イコール サイン 4 θ"), Polar, 1, 0.02, true},
    {12, "r = sin 4/3θ", MIRELKA_TEXT("Curves", "r イコール サイン 3 分の 4 θ"), Polar, 1, 0.02, true},
    {13, "r = 1 + cosθ", MIRELKA_TEXT("Curves", "r イコール 1 プラス コサイン θ"), Polar, 2, 0.02, false},
}};
static_assert([] {
  for (std::size_t i = 0; i < catalogue.size(); ++i)
    if (catalogue[i].index != static_cast<std::int16_t>(i) || catalogue[i].caption.empty()) return false;
  return true;
}(), "every curve has its entry, at its own index");

// Length in bytes of the UTF-8 character that starts with this byte.
std::size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}

bool InBand(double L, double R, double t) { return L > R - t && L < R + t; }

// The two sides of each curve's equation at (x, y) or (r, θ), in the
// catalogue's order: a curve without its entry does not build.
using SidesAt = Sides (*)(double x, double y, double r, double theta);
constexpr SidesAt sidesOf[] = {
    [](double x, double y, double, double) -> Sides { return {x * x + y * y, 1}; },
    [](double x, double y, double, double) -> Sides { return {9 * x * x + 4 * y * y, 36}; },
    [](double x, double y, double, double) -> Sides { return {9 * x * x - 4 * y * y, 36}; },
    [](double x, double y, double, double) -> Sides { return {9 * x * x - 4 * y * y, -36}; },
    [](double x, double y, double, double) -> Sides { return {y * y, 4 * x}; },
    [](double x, double y, double, double) -> Sides { return {y * y, -4 * x}; },
    [](double, double, double r, double) -> Sides { return {r, 3}; },
    [](double, double, double r, double theta) -> Sides { return {r, 4 * std::cos(theta)}; },
    [](double, double, double, double theta) -> Sides { return {theta < Pi ? theta : theta - Pi, Pi / 3}; },
    [](double, double, double r, double theta) -> Sides { return {r * std::cos(theta - Pi / 3), 2}; },
    [](double, double, double r, double theta) -> Sides { return {2 * r, theta}; },
    [](double, double, double r, double theta) -> Sides { return {r, std::sin(4 * theta)}; },
    [](double, double, double r, double theta) -> Sides { return {r, std::sin((4.0 / 3.0) * theta)}; },
    [](double, double, double r, double theta) -> Sides { return {r, 1 + std::cos(theta)}; },
};
static_assert(std::size(sidesOf) == curveCount, "every curve has its two sides");

}  // namespace

const CurveSpec& curve(int index) { return catalogue.at(static_cast<std::size_t>(index)); }

std::pair<std::string_view, std::string_view> EquationSides(int index) {
  const std::string_view caption = curve(index).caption;
  const std::size_t equals = caption.find('=');
  const std::size_t rightStart = equals + 1 + Utf8Length(caption[equals + 1]);
  return {caption.substr(0, equals), caption.substr(rightStart)};
}

Sides EvaluateSides(int index, float X, float Y, double r, double theta) {
  return sidesOf[static_cast<std::size_t>(curve(index).index)](X, Y, r, theta);
}

std::int16_t IsOnCurve(int index, double L, double R) {
  const CurveSpec& entry = curve(index);
  const double t = entry.hitTolerance;
  const bool on = InBand(L, R, t) || (entry.twoSided && InBand(-L, R, t));
  return on ? onCurveFlag : offCurveFlag;
}

}  // namespace mirelka
