/*
 * Feeds pointer positions to ReadPointer and numbers to FormatReadout, and compares the texts,
 * angles and on-curve flags that come back. A table of named positions fixes exact texts for
 * several curves, and separate tests hold the angle's quadrants and the roses' negative radii. Two
 * sweeps with fixed seeds then cover doubles against printf and floats for finite values and
 * well-formed texts. Input y runs down and the shown y runs up, so a test that starts from a
 * curve's equation turns the sign of y.
 */
#include "curves/pointer_readout.h"
#include "readout_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "curves/curve_catalogue.h"

namespace mirelka {
namespace {

struct ReadoutCase {
  const char* name;
  int index;
  float x, y;  // user coordinates, y down
  // The order is x, upward y, radius, angle in units of Pi, then the same point's other polar
  // form: the negated radius and the angle half a turn away.
  std::array<const char*, 6> texts;
  const char* left;
  const char* right;
  bool on;
  // GoogleTest finds this friend by argument-dependent lookup, so a failure names the case instead
  // of dumping the struct's bytes.
  friend void PrintTo(const ReadoutCase& c, std::ostream* out) { *out << c.name; }
};

// std::bit_cast, which the WebAssembly build's library lacks.
template <typename T, typename Bits>
T FromBits(Bits bits) {
  // memcpy below reads sizeof value bytes, so a smaller Bits would be read past its end.
  static_assert(sizeof(T) == sizeof(Bits));
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

class ReadPointerTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadPointerTest, ShowsThePositionAndTheSides) {
  const ReadoutCase& c = GetParam();
  const PointerReadout readout = ReadPointer(c.index, c.x, c.y);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(readout.positionTexts[i], c.texts[i]) << "text " << i;
  EXPECT_EQ(readout.leftText, c.left);
  EXPECT_EQ(readout.rightText, c.right);
  EXPECT_EQ(readout.onCurve, c.on ? onCurveFlag : offCurveFlag);
}

// lower_right has upward y −0.5: its arctangent −0.46 becomes 2·Pi − 0.46, shown as 1.85, and the
// opposite angle goes back half a turn to 0.85. Just below and just above the positive x axis the
// angle shows 2.00 and 0.00, as it jumps there. In tiny_negative_rounds_unsigned, −0.004 loses its
// sign on rounding to zero.
INSTANTIATE_TEST_SUITE_P(
    Positions, ReadPointerTest,
    ::testing::Values(
        ReadoutCase{"unit_circle", 0, 0.6f, -0.8f, {"0.60", "0.80", "1.00", "0.30", "-1.00", "1.30"}, "1.00", "1.00", true},
        ReadoutCase{"upper_left", 0, -1, -1, {"-1.00", "1.00", "1.41", "0.75", "-1.41", "1.75"}, "2.00", "1.00", false},
        ReadoutCase{"lower_right", 0, 1, 0.5f, {"1.00", "-0.50", "1.12", "1.85", "-1.12", "0.85"}, "1.25", "1.00", false},
        ReadoutCase{"just_below_positive_x_axis", 0, 1, 0.001f, {"1.00", "0.00", "1.00", "2.00", "-1.00", "1.00"}, "1.00", "1.00", true},
        ReadoutCase{"just_above_positive_x_axis", 0, 1, -0.001f, {"1.00", "0.00", "1.00", "0.00", "-1.00", "1.00"}, "1.00", "1.00", true},
        ReadoutCase{"negative_x_axis", 0, -1, 0, {"-1.00", "0.00", "1.00", "1.00", "-1.00", "0.00"}, "1.00", "1.00", true},
        ReadoutCase{"above_origin", 0, 0, -1, {"0.00", "1.00", "1.00", "0.50", "-1.00", "1.50"}, "1.00", "1.00", true},
        ReadoutCase{"below_origin", 0, 0, 1, {"0.00", "-1.00", "1.00", "1.50", "-1.00", "0.50"}, "1.00", "1.00", true},
        ReadoutCase{"below_origin_negative_zero_x", 0, -0.0f, 1, {"0.00", "-1.00", "1.00", "1.50", "-1.00", "0.50"}, "1.00", "1.00", true},
        ReadoutCase{"origin", 0, 0, 0, {"0.00", "0.00", "0.00", "0.00", "0.00", "1.00"}, "0.00", "1.00", false},
        ReadoutCase{"tiny_negative_rounds_unsigned", 0, -0.004f, 0.004f, {"0.00", "0.00", "0.01", "1.25", "-0.01", "0.25"}, "0.00", "1.00", false},
        ReadoutCase{"line_through_origin_ray", 8, 0.5f, -0.866f, {"0.50", "0.87", "1.00", "0.33", "-1.00", "1.33"}, "1.05", "1.05", true},
        ReadoutCase{"line_through_origin_opposite", 8, -0.5f, 0.866f, {"-0.50", "-0.87", "1.00", "1.33", "-1.00", "0.33"}, "1.05", "1.05", true},
        ReadoutCase{"spiral_inner_turn", 10, 0, -0.7854f, {"0.00", "0.79", "0.79", "0.50", "-0.79", "1.50"}, "1.57", "1.57", true},
        ReadoutCase{"spiral_outer_turn", 10, 0, -3.927f, {"0.00", "3.93", "3.93", "0.50", "-3.93", "1.50"}, "7.85", "1.57", false},
        // r = sin(4/3·θ) reaches (0, −0.866) only at θ = 2·Pi + Pi/2.
        ReadoutCase{"rose_four_thirds_outer_petal", 12, 0, 0.866f, {"0.00", "-0.87", "0.87", "1.50", "-0.87", "0.50"}, "0.87", "0.00", false},
        ReadoutCase{"rose_negative_radius", 11, 0.3f, 0, {"0.30", "0.00", "0.30", "0.00", "-0.30", "1.00"}, "0.30", "0.00", false},
        ReadoutCase{"cardioid_cusp_side", 13, -0.5f, 0, {"-0.50", "0.00", "0.50", "1.00", "-0.50", "0.00"}, "0.50", "0.00", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ReadPointer, QuadrantAnglesAndTheirOpposites) {
  EXPECT_EQ(ReadPointer(0, -1, 0).theta, Pi);
  EXPECT_EQ(ReadPointer(0, 1, 0).theta, 0);
  EXPECT_NEAR(ReadPointer(0, 1, 0.5f).theta, 2 * Pi + std::atan(-0.5), 1e-15);
  // A point barely below the axis must stay just short of a full turn and not fall back to 0: here
  // about 2·Pi − 0.000001.
  const PointerReadout below = ReadPointer(0, 1, 1e-6f);
  EXPECT_LT(below.theta, 2 * Pi);
  EXPECT_GT(below.theta, 2 * Pi - 1e-5);
}

TEST(ReadPointer, RosePointsOfNegativeRadiusAreOnlyOnTheRoses) {
  // At θ = 0.3·Pi, sin 4θ is negative: the rose's point there lies opposite, at θ + Pi.
  const double theta = 0.3 * Pi;
  // sin(1.2·Pi) is about −0.59, so X ≈ −0.35 and Y ≈ −0.48, in the third quadrant at angle 1.3·Pi.
  // There sin 4θ is −0.59 again, and the point still counts as on the curve.
  const double radius = std::sin(4 * theta);
  const auto X = static_cast<float>(radius * std::cos(theta));
  const auto Y = static_cast<float>(radius * std::sin(theta));
  const PointerReadout rose = ReadPointer(11, X, -Y);
  EXPECT_NEAR(rose.theta, theta + Pi, 1e-6);
  EXPECT_LT(rose.R, 0);
  EXPECT_EQ(rose.onCurve, onCurveFlag);
  EXPECT_EQ(ReadPointer(6, X, -Y).onCurve, offCurveFlag);
}

TEST(FormatReadout, TwoDecimalsWithTiesToEven) {
  // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12 and
  // 0.38. 1.005 and 2.675 are stored slightly below their decimal values and round down without a
  // tie.
  const std::pair<double, const char*> cases[] = {
      {0, "0.00"},          {-0.0, "0.00"},       {1, "1.00"},        {0.125, "0.12"},
      {0.375, "0.38"},      {-0.125, "-0.12"},    {1.005, "1.00"},    {2.675, "2.67"},
      {-0.004, "0.00"},     {-0.006, "-0.01"},    {1234567.891, "1234567.89"},
      {1e20, "100000000000000000000.00"},
      {std::numeric_limits<double>::infinity(), "∞"},
      {-std::numeric_limits<double>::infinity(), "-∞"},
      {std::numeric_limits<double>::quiet_NaN(), "?"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatReadout(value), text) << value;
}

// printf's "%.2f" rounds the exact binary value too, and the tests run in the
// C locale, so it is an independent oracle for every magnitude: doubles of
// random bits, and hundredths and half-hundredths, where ties and near-ties are.
TEST(FormatReadout, AgreesWithPrintfAtEveryMagnitude) {
  std::vector<double> values;
  std::mt19937_64 random(20261220);
  // Infinities and NaN are dropped, since printf spells them differently from FormatReadout.
  while (values.size() < 20000) {
    const double value = FromBits<double>(static_cast<std::uint64_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  // Odd k gives half-hundredths such as 1/200 = 0.005; those like 25/200 = 0.125 are exact ties.
  for (int k = -20000; k <= 20000; ++k) values.push_back(k / 200.0);
  for (double value = 1; value < 1e300; value *= 3.7) values.insert(values.end(), {value, -value, 1 / value});
  values.insert(values.end(), {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(), 9007199254740993.0, 0.005, 0.015, 0.025});
  // The largest double has 309 digits before the point; with a sign, ".00" and the terminating
  // null that makes 314 characters.
  std::vector<char> printed(400);
  for (const double value : values) {
    std::snprintf(printed.data(), printed.size(), "%.2f", value);
    std::string expected = printed.data();
    if (expected == "-0.00") expected = "0.00";
    ASSERT_EQ(FormatReadout(value), expected) << std::hexfloat << value;
  }
}

TEST(ReadPointer, AnyFiniteFloatGivesFiniteValuesAndWellFormedTexts) {
  std::vector<float> samples = {0.0f, -0.0f, 1e-45f, -1e-45f, 1.17549435e-38f, std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::lowest(), 1e20f, -1e20f, 0.5f, -2.2f};
  std::mt19937 random(20261220);
  while (samples.size() < 400) {
    const float value = FromBits<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) samples.push_back(value);
  }
  for (int index = 0; index < curveCount; ++index) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // 7 shares no factor with the 400 samples, so each serves once as y for every curve, and 6i
      // + 3 is odd, so no index is paired with itself. For i = 0, y is sample 3, −1e-45.
      const float x = samples[i], y = samples[(i * 7 + 3) % samples.size()];
      const PointerReadout readout = ReadPointer(index, x, y);
      SCOPED_TRACE(::testing::Message() << "curve " << index << " at " << x << ", " << y);
      ASSERT_TRUE(std::isfinite(readout.r) && std::isfinite(readout.theta));
      ASSERT_TRUE(std::isfinite(readout.L) && std::isfinite(readout.R));
      ASSERT_GE(readout.theta, 0);
      // The bound is inclusive: with y 1e-45 below the axis, 2·Pi minus so small an angle rounds
      // to 2·Pi itself.
      ASSERT_LE(readout.theta, 2 * Pi);
      for (const std::string& text : readout.positionTexts) ASSERT_TRUE(HasReadoutShape(text)) << text;
      ASSERT_TRUE(HasReadoutShape(readout.leftText)) << readout.leftText;
      ASSERT_TRUE(HasReadoutShape(readout.rightText)) << readout.rightText;
    }
  }
}

}  // namespace
}  // namespace mirelka
