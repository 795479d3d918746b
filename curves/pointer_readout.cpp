#include "curves/pointer_readout.h"

#include <cmath>
#include <cstdint>
#include <vector>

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

// The decimal digits of mantissa · 2^exponent, an integer however large (the
// largest double has 309 digits), by doubling in base 10^9.
std::string IntegerDigits(std::uint64_t mantissa, int exponent) {
  constexpr std::uint32_t base = 1'000'000'000;
  std::vector<std::uint32_t> limbs;  // least significant first
  for (; mantissa != 0; mantissa /= base) limbs.push_back(static_cast<std::uint32_t>(mantissa % base));
  for (int i = 0; i < exponent; ++i) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint32_t doubled = limb * 2 + carry;
      carry = doubled >= base ? 1 : 0;
      limb = doubled - carry * base;
    }
    if (carry != 0) limbs.push_back(carry);
  }
  if (limbs.empty()) return "0";
  std::string text = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string digits = std::to_string(*limb);
    text.append(9 - digits.size(), '0').append(digits);
  }
  return text;
}

}  // namespace

// Rounds the exact binary value to the nearest hundredth, a tie to the even
// hundredth (as printf does), and shows no minus sign on a value that rounds to
// zero. Values that are not finite have no digits to show: "∞", "-∞" and "?".
// Plain integer arithmetic, so every build and every locale shows the same digits.
std::string FormatReadout(double value) {
  if (std::isnan(value)) return "?";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  const bool negative = std::signbit(value);
  // |value| = mantissa · 2^exponent exactly, with a 53-bit integer mantissa.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  std::string text;
  if (exponent >= 0) {
    text = IntegerDigits(mantissa, exponent) + ".00";
  } else {
    // The hundredths are mantissa · 100 / 2^shift, below 2^60; beyond a shift
    // of 63 the remainder is less than half a hundredth.
    const int shift = -exponent;
    std::uint64_t hundredths = 0;
    if (shift < 64) {
      const std::uint64_t scaled = mantissa * 100;
      hundredths = scaled >> shift;
      const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
      const std::uint64_t half = std::uint64_t{1} << (shift - 1);
      if (remainder > half || (remainder == half && hundredths % 2 == 1)) ++hundredths;
    }
    const std::string cents = std::to_string(hundredths % 100);
    text = std::to_string(hundredths / 100) + (cents.size() < 2 ? ".0" : ".") + cents;
  }
  if (negative && text != "0.00") text.insert(0, 1, '-');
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
