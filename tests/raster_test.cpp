#include "graph/raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace mirelka {
namespace {

constexpr std::uint32_t paper = 0xffffffff;
constexpr std::uint32_t ink = 0xff0000fa;
constexpr std::uint32_t fill = 0xffff0000;
constexpr std::uint32_t padding = 0x12345678;  // never a colour drawn here
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double big = std::numeric_limits<float>::max();

using Pixels = std::set<std::pair<int, int>>;  // logical (column, row)

// An image of `columns` × `rows` logical pixels at `ratio`, white, in rows
// three pixels longer than the image whose tails nothing may touch.
class Canvas {
 public:
  Canvas(int columns, int rows, double ratio)
      : columns_(columns),
        rows_(rows),
        ratio_(ratio),
        width_(static_cast<int>(std::lround(columns * ratio))),
        height_(static_cast<int>(std::lround(rows * ratio))),
        stride_(width_ + 3),
        pixels_(static_cast<std::size_t>(stride_ * height_), padding) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) pixels_[Index(x, y)] = paper;
  }

  PixelBuffer Buffer() { return {pixels_.data(), width_, height_, stride_, ratio_, columns_, rows_}; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t Device(int x, int y) const { return pixels_[Index(x, y)]; }

  // The colour of a logical pixel, checked to be one colour over all its
  // device pixels (at a whole ratio).
  std::uint32_t At(int column, int row) const {
    const int r = static_cast<int>(ratio_);
    const std::uint32_t first = Device(column * r, row * r);
    for (int dy = 0; dy < r; ++dy)
      for (int dx = 0; dx < r; ++dx)
        EXPECT_EQ(Device(column * r + dx, row * r + dy), first) << "logical " << column << "," << row;
    return first;
  }
  // Exactly `inked` of the logical pixels are ink, the rest white.
  void ExpectInk(const Pixels& inked) const {
    for (int row = 0; row < rows_; ++row)
      for (int column = 0; column < columns_; ++column)
        ASSERT_EQ(At(column, row), inked.contains({column, row}) ? ink : paper) << column << "," << row;
  }
  int Count(std::uint32_t colour) const {
    int count = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) count += Device(x, y) == colour;
    return count;
  }
  bool PaddingIntact() const {
    for (int y = 0; y < height_; ++y)
      for (int x = width_; x < stride_; ++x)
        if (Device(x, y) != padding) return false;
    return true;
  }
  // Every device pixel that differs from `before` lies under `damage`, as the
  // widget would repaint it.
  void ExpectDamageCovers(const Canvas& before, PixelRect damage) const {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        if (Device(x, y) == before.Device(x, y)) continue;
        ASSERT_TRUE(damage.left * ratio_ <= x && x + 1 <= damage.right * ratio_ && damage.top * ratio_ <= y &&
                    y + 1 <= damage.bottom * ratio_)
            << "device pixel " << x << "," << y << " outside " << damage.left << "," << damage.top << " to "
            << damage.right << "," << damage.bottom;
      }
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * stride_ + x); }

  int columns_, rows_;
  double ratio_;
  int width_, height_, stride_;
  std::vector<std::uint32_t> pixels_;
};

Pixels Row(int row, int from, int to) {
  Pixels pixels;
  for (int column = from; column <= to; ++column) pixels.insert({column, row});
  return pixels;
}

Pixels Column(int column, int from, int to) {
  Pixels pixels;
  for (int row = from; row <= to; ++row) pixels.insert({column, row});
  return pixels;
}

std::string RatioName(double ratio) { return ratio == 1 ? "ratio1" : "ratio2"; }

// --- One logical pixel -------------------------------------------------------

TEST(PutLogicalPixel, ColoursExactlyItsDevicePixels) {
  struct Case {
    double ratio;
    int column, row;
    int x0, y0, x1, y1;  // the device pixels [x0, x1) × [y0, y1) it covers
  };
  // 5 × 4 logical pixels: at 1.5 the device image is 8 × 6 and pixels are
  // cut where the ratio puts them.
  const Case cases[] = {
      {1, 0, 0, 0, 0, 1, 1}, {1, 4, 3, 4, 3, 5, 4}, {2, 0, 0, 0, 0, 2, 2},
      {2, 3, 1, 6, 2, 8, 4}, {2, 4, 3, 8, 6, 10, 8}, {1.5, 1, 1, 1, 1, 3, 3},
      {1.5, 4, 3, 6, 4, 7, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ratio " + std::to_string(c.ratio) + " pixel " + std::to_string(c.column) + "," +
                 std::to_string(c.row));
    Canvas canvas(5, 4, c.ratio);
    PutLogicalPixel(canvas.Buffer(), c.column, c.row, ink);
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        const bool covered = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
        ASSERT_EQ(canvas.Device(x, y), covered ? ink : paper) << x << "," << y;
      }
    EXPECT_TRUE(canvas.PaddingIntact());
  }
}

TEST(PutLogicalPixel, OutsideTheLogicalAreaColoursNothing) {
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {5, 4}, {most, 0}, {least, least}};
  for (const double ratio : {1.0, 2.0, 1.5}) {
    Canvas canvas(5, 4, ratio);
    for (const auto& [column, row] : outside) PutLogicalPixel(canvas.Buffer(), column, row, ink);
    EXPECT_EQ(canvas.Count(paper), canvas.width() * canvas.height()) << ratio;
    EXPECT_TRUE(canvas.PaddingIntact());
  }
}

// --- Points ------------------------------------------------------------------

TEST(DrawPoint, TakesThePixelUnderThePointAndDamagesItWithItsMargin) {
  struct Case {
    double x, y;
    std::optional<std::pair<int, int>> pixel;
  };
  const Case cases[] = {
      {3.9, 2.1, std::pair{3, 2}},
      {0, 0, std::pair{0, 0}},
      {11.999, 8.999, std::pair{11, 8}},
      // An integer but for rounding is that integer, on every machine.
      {3 - 1e-12, 2 - 1e-12, std::pair{3, 2}},
      {-1e-12, 0, std::pair{0, 0}},
      {3 - 1e-6, 2, std::pair{2, 2}},
      {12 - 1e-12, 1, std::nullopt},
      {-0.5, 1, std::nullopt},  // would truncate to column 0
      {1, -0.1, std::nullopt},
      {12, 1, std::nullopt},
      {1, 9, std::nullopt},
      {nan, 1, std::nullopt},
      {1, nan, std::nullopt},
      {inf, 1, std::nullopt},
      {-inf, -inf, std::nullopt},
      {1e300, 1, std::nullopt},
      {1, -1e300, std::nullopt},
  };
  for (const double ratio : {1.0, 2.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(RatioName(ratio) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
      Canvas canvas(12, 9, ratio);
      const PixelRect damage = DrawPoint(canvas.Buffer(), c.x, c.y, ink);
      if (c.pixel) {
        const auto [column, row] = *c.pixel;
        canvas.ExpectInk({*c.pixel});
        EXPECT_EQ(damage, (PixelRect{column - 1, row - 1, column + 2, row + 2}));
      } else {
        canvas.ExpectInk({});
        EXPECT_TRUE(damage.IsEmpty());
      }
      EXPECT_TRUE(canvas.PaddingIntact());
    }
  }
}

// --- Clipping ----------------------------------------------------------------

struct ClipCase {
  const char* name;
  Segment in;
  std::optional<Segment> out;
  friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class ClipSegmentTest : public ::testing::TestWithParam<ClipCase> {};

// The area is [0, 10] × [0, 8].
TEST_P(ClipSegmentTest, KeepsThePartInside) {
  const ClipCase& c = GetParam();
  const std::optional<Segment> clipped = ClipSegment(c.in, 10, 8);
  ASSERT_EQ(clipped.has_value(), c.out.has_value());
  if (!c.out) return;
  EXPECT_DOUBLE_EQ(clipped->x1, c.out->x1);
  EXPECT_DOUBLE_EQ(clipped->y1, c.out->y1);
  EXPECT_DOUBLE_EQ(clipped->x2, c.out->x2);
  EXPECT_DOUBLE_EQ(clipped->y2, c.out->y2);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, ClipSegmentTest,
    ::testing::Values(
        ClipCase{"inside", {1, 2, 3, 4}, Segment{1, 2, 3, 4}},
        ClipCase{"single_point_inside", {3, 3, 3, 3}, Segment{3, 3, 3, 3}},
        ClipCase{"single_point_outside", {-1, 3, -1, 3}, std::nullopt},
        ClipCase{"into_the_left_edge", {-2, 2, 2, 4}, Segment{0, 3, 2, 4}},
        ClipCase{"across_keeps_direction", {15, 4, -5, 4}, Segment{10, 4, 0, 4}},
        // Touching only a corner or an edge keeps that one point, exactly.
        ClipCase{"across_a_corner", {-2, 6, 4, 12}, Segment{0, 8, 0, 8}},
        ClipCase{"across_a_corner_backwards", {4, 12, -2, 6}, Segment{0, 8, 0, 8}},
        ClipCase{"across_the_top_left_corner", {-2, 2, 2, -2}, Segment{0, 0, 0, 0}},
        ClipCase{"across_the_top_right_corner", {8, -2, 12, 2}, Segment{10, 0, 10, 0}},
        ClipCase{"across_the_bottom_right_corner", {13, 5, 7, 11}, Segment{10, 8, 10, 8}},
        ClipCase{"missing_a_corner_by_a_hair", {-2, 6.0001, 4, 12.0001}, std::nullopt},
        ClipCase{"ending_on_the_right_edge", {12, 4, 10, 4}, Segment{10, 4, 10, 4}},
        ClipCase{"diagonal_through_both", {-1, -1, 9, 9}, Segment{0, 0, 8, 8}},
        ClipCase{"from_far_outside_exact_on_the_edges", {-1e300, 4, 1e300, 4}, Segment{0, 4, 10, 4}},
        ClipCase{"from_the_largest_floats", {-big, 4, big, 4}, Segment{0, 4, 10, 4}},
        ClipCase{"far_outside_vertical", {5, 1e200, 5, -1e200}, Segment{5, 8, 5, 0}},
        ClipCase{"along_the_top_edge", {-5, 0, 15, 0}, Segment{0, 0, 10, 0}},
        ClipCase{"along_the_bottom_edge", {-5, 8, 15, 8}, Segment{0, 8, 10, 8}},
        ClipCase{"along_the_left_edge", {0, -5, 0, 20}, Segment{0, 0, 0, 8}},
        ClipCase{"along_the_right_edge", {10, -5, 10, 20}, Segment{10, 0, 10, 8}},
        ClipCase{"just_above_the_top_edge", {-5, -1e-9, 15, -1e-9}, std::nullopt},
        ClipCase{"wholly_above", {-5, -1, 15, -1}, std::nullopt},
        ClipCase{"wholly_right", {11, 0, 20, 8}, std::nullopt},
        ClipCase{"missing_a_corner", {-5, 4, 1, -10}, std::nullopt},
        ClipCase{"nan_x1", {nan, 1, 2, 3}, std::nullopt},
        ClipCase{"nan_y1", {1, nan, 2, 3}, std::nullopt},
        ClipCase{"nan_x2", {1, 1, nan, 3}, std::nullopt},
        ClipCase{"nan_y2", {1, 1, 2, nan}, std::nullopt},
        ClipCase{"infinite_end", {1, 1, inf, 1}, std::nullopt},
        ClipCase{"infinite_both_ways", {-inf, 4, inf, 4}, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ClipSegment, AnyEndsGiveEndsInsideAndEndsInsideStay) {
  const double values[] = {nan, inf, -inf, 1e300, -1e300, big, -big, 1e5, -1e5, -1, 0, 0.5, 5, 8, 10, 10.5};
  for (const double x1 : values)
    for (const double y1 : values)
      for (const double x2 : values)
        for (const double y2 : values) {
          const Segment in{x1, y1, x2, y2};
          const std::optional<Segment> out = ClipSegment(in, 10, 8);
          const auto inside = [](double x, double y) { return x >= 0 && x <= 10 && y >= 0 && y <= 8; };
          if (inside(x1, y1) && inside(x2, y2)) {
            ASSERT_EQ(out, in) << x1 << "," << y1 << " to " << x2 << "," << y2;
          } else if (out) {
            ASSERT_TRUE(inside(out->x1, out->y1) && inside(out->x2, out->y2))
                << x1 << "," << y1 << " to " << x2 << "," << y2;
          }
        }
}

// --- Lines -------------------------------------------------------------------

struct LineCase {
  const char* name;
  Segment segment;
  Pixels pixels;  // of a 12 × 9 area
};

class DrawLineTest : public ::testing::TestWithParam<std::tuple<double, LineCase>> {};

TEST_P(DrawLineTest, InksThePixelsOfTheWalk) {
  const auto& [ratio, c] = GetParam();
  Canvas canvas(12, 9, ratio);
  const Canvas before = canvas;
  const PixelRect damage = DrawLine(canvas.Buffer(), c.segment, ink);
  canvas.ExpectInk(c.pixels);
  canvas.ExpectDamageCovers(before, damage);
  EXPECT_TRUE(damage.left >= -1 && damage.top >= -1 && damage.right <= 13 && damage.bottom <= 10);
  EXPECT_TRUE(canvas.PaddingIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DrawLineTest,
    ::testing::Combine(
        ::testing::Values(1.0, 2.0),
        ::testing::Values(
            LineCase{"horizontal", {0.5, 2.5, 4.5, 2.5}, Row(2, 0, 4)},
            LineCase{"vertical_upwards", {3.2, 7.9, 3.7, 1.1}, Column(3, 1, 7)},
            LineCase{"shallow", {0.5, 0.5, 4.5, 2.5}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
            LineCase{"steep", {0, 0, 2, 4}, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
            LineCase{"diagonal_back", {5.5, 5.5, 2.5, 2.5}, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
            LineCase{"single_pixel", {3.2, 3.7, 3.2, 3.7}, {{3, 3}}},
            LineCase{"across_from_far_outside", {-1e300, 5.5, 1e300, 5.5}, Row(5, 0, 11)},
            LineCase{"across_from_the_largest_floats", {5.5, big, 5.5, -big}, Column(5, 0, 8)},
            LineCase{"to_the_right_edge", {0.5, 1.5, 12, 1.5}, Row(1, 0, 11)},
            LineCase{"along_the_left_edge", {0, -3, 0, 20}, Column(0, 0, 8)},
            LineCase{"along_the_top_edge", {-3, 0, 20, 0}, Row(0, 0, 11)},
            // The far edges bound the area but their pixels lie beyond it.
            LineCase{"along_the_right_edge", {12, -3, 12, 20}, {}},
            LineCase{"along_the_bottom_edge", {-3, 9, 20, 9}, {}},
            LineCase{"outside", {-3, -1, 20, -1}, {}},
            LineCase{"nan", {1, 1, nan, 4}, {}},
            LineCase{"infinite", {-inf, 4.5, inf, 4.5}, {}})),
    [](const auto& test) {
      return std::string(std::get<1>(test.param).name) + "_" + RatioName(std::get<0>(test.param));
    });

// --- Discs -------------------------------------------------------------------

struct DiscCase {
  const char* name;
  double x, y, radius;
};

class DrawDiscTest : public ::testing::TestWithParam<std::tuple<double, bool, DiscCase>> {};

// Against the geometry: a device pixel is in the disc when its centre lies
// within the radius, and in the outline when not within one logical pixel less.
// Pixels too near either boundary to call are not checked.
TEST_P(DrawDiscTest, InksTheOutlineAndFillsTheInsideWhenAsked) {
  const auto& [ratio, solid, c] = GetParam();
  Canvas canvas(40, 30, ratio);
  const Canvas before = canvas;
  const PixelRect damage =
      DrawDisc(canvas.Buffer(), c.x, c.y, c.radius, ink, solid ? std::optional(fill) : std::nullopt);
  const double cx = c.x * ratio, cy = c.y * ratio, r = std::abs(c.radius) * ratio;
  const double inside = std::max(0.0, r - ratio);
  constexpr double near = 1e-9;
  int checked = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (std::abs(distance - r) < near || std::abs(distance - inside) < near) continue;
      const std::uint32_t expected = distance > r ? paper : distance > inside ? ink : solid ? fill : paper;
      ASSERT_EQ(canvas.Device(x, y), expected) << "device pixel " << x << "," << y;
      ++checked;
    }
  EXPECT_GT(checked, canvas.width() * canvas.height() * 9 / 10);
  canvas.ExpectDamageCovers(before, damage);
  EXPECT_TRUE(damage.left >= -1 && damage.top >= -1 && damage.right <= 41 && damage.bottom <= 31);
  EXPECT_TRUE(canvas.PaddingIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Discs, DrawDiscTest,
    ::testing::Combine(::testing::Values(1.0, 2.0), ::testing::Bool(),
                       ::testing::Values(DiscCase{"centre_on_a_corner", 20, 15, 8.9},
                                         DiscCase{"centre_off_the_grid", 20.3, 14.6, 6.25},
                                         DiscCase{"negative_radius", 20.3, 14.6, -6.25},
                                         DiscCase{"thinner_than_its_outline", 10.2, 10.7, 0.8},
                                         DiscCase{"just_its_outline", 10.2, 10.7, 1.4},
                                         DiscCase{"cut_by_the_corner", 0.3, 0.2, 12.5},
                                         DiscCase{"cut_by_the_far_corner", 39.5, 29.5, 7},
                                         DiscCase{"larger_than_the_area", 20, 15, 60},
                                         DiscCase{"ring_around_the_area", 20, 15, 25.5},
                                         DiscCase{"beside_the_area", -20, 15, 5},
                                         DiscCase{"below_the_area", 20, 45, 5})),
    [](const auto& test) {
      return std::string(std::get<2>(test.param).name) + "_" + (std::get<1>(test.param) ? "solid" : "hollow") +
             "_" + RatioName(std::get<0>(test.param));
    });

TEST(DrawDisc, OutlineIsOneLogicalPixelWideAtEitherRatio) {
  // Centre on a pixel corner, radius 8.9: the outline takes the pixels whose
  // centres lie 7.9 to 8.9 away.
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(RatioName(ratio));
    Canvas canvas(40, 30, ratio);
    DrawDisc(canvas.Buffer(), 20, 15, 8.9, ink, fill);
    const auto device = [&](double x, double y) {
      return canvas.Device(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    EXPECT_EQ(device(20.5, 15.5), fill);
    EXPECT_EQ(device(28.5, 15.5), ink);  // 8.5 and 0.5 away
    EXPECT_EQ(device(20.5, 6.5), ink);
    EXPECT_EQ(device(20.5, 7.5), fill);  // 7.5 and 0.5 away
    EXPECT_EQ(device(20.5, 5.5), paper);
    EXPECT_EQ(device(26.5, 20.5), ink);  // 6.5 and 5.5
    EXPECT_EQ(device(29.5, 15.5), paper);
  }
}

TEST(DrawDisc, WithoutFillLeavesTheInsideAsItWas) {
  Canvas canvas(40, 30, 2);
  DrawDisc(canvas.Buffer(), 20, 15, 8, ink, fill);
  DrawDisc(canvas.Buffer(), 20, 15, 4, paper, std::nullopt);
  EXPECT_EQ(canvas.At(20, 15), fill);
  EXPECT_EQ(canvas.At(16, 14), paper) << "the inner outline";
  EXPECT_EQ(canvas.At(20, 7), ink) << "the outer outline";
}

TEST(DrawDisc, NothingForNonFiniteOrFarAwayDiscs) {
  const double values[] = {nan, inf, -inf, 1e300, -1e300, big};
  for (const double ratio : {1.0, 2.0}) {
    Canvas canvas(40, 30, ratio);
    for (const double a : values) {
      EXPECT_TRUE(DrawDisc(canvas.Buffer(), a, 15, 5, ink, fill).IsEmpty());
      EXPECT_TRUE(DrawDisc(canvas.Buffer(), 20, a, 5, ink, fill).IsEmpty());
      if (!std::isfinite(a)) {
        EXPECT_TRUE(DrawDisc(canvas.Buffer(), 20, 15, a, ink, fill).IsEmpty());
      }
    }
    EXPECT_EQ(canvas.Count(paper), canvas.width() * canvas.height()) << RatioName(ratio);
    EXPECT_TRUE(canvas.PaddingIntact());
  }
}

TEST(DrawDisc, AHugeDiscFillsTheWholeArea) {
  for (const double ratio : {1.0, 2.0}) {
    Canvas canvas(40, 30, ratio);
    const PixelRect damage = DrawDisc(canvas.Buffer(), 20, 15, 1e300, ink, fill);
    EXPECT_EQ(canvas.Count(fill), canvas.width() * canvas.height()) << RatioName(ratio);
    EXPECT_EQ(damage, (PixelRect{-1, -1, 41, 31}));
    EXPECT_TRUE(canvas.PaddingIntact());
  }
}

}  // namespace
}  // namespace mirelka
