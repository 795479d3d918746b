#include "graph/raster_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "graph/graph_view.h"

namespace mirelka {
namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 250};
constexpr Rgb green{0, 192, 0};

std::array<std::uint8_t, 4> Bytes(std::uint32_t word) {
  std::array<std::uint8_t, 4> bytes{};
  std::memcpy(bytes.data(), &word, sizeof word);
  return bytes;
}

// The colour of the device pixel under the centre of logical pixel (column, row).
Rgb At(const RasterSurface& surface, int column, int row) {
  const auto x = static_cast<int>((column + 0.5) * surface.ratio()), y = static_cast<int>((row + 0.5) * surface.ratio());
  const std::uint32_t word = surface.pixels()[static_cast<std::size_t>(y * surface.width() + x)];
  for (const Rgb colour : {white, red, blue, green, Rgb{0, 0, 0}})
    if (surface.Word(colour) == word) return colour;
  ADD_FAILURE() << "not a colour drawn here: " << std::hex << word;
  return {};
}

TEST(RasterSurface, DeviceSizeIsTheLogicalSizeTimesTheRatioRounded) {
  struct Case {
    double ratio;
    int width, height;
  };
  for (const Case c : {Case{1, 430, 430}, Case{1.25, 538, 538}, Case{1.5, 645, 645}, Case{2, 860, 860},
                       Case{0, 430, 430}, Case{std::numeric_limits<double>::quiet_NaN(), 430, 430}}) {
    const RasterSurface surface(430, 430, c.ratio, PixelOrder::Argb32);
    EXPECT_EQ(surface.width(), c.width) << c.ratio;
    EXPECT_EQ(surface.height(), c.height) << c.ratio;
    EXPECT_EQ(surface.pixels().size(), static_cast<std::size_t>(c.width * c.height)) << c.ratio;
    EXPECT_EQ(At(surface, 429, 429), white);
  }
}

TEST(RasterSurface, WordsHoldTheColourInTheOrderAsked) {
  const RasterSurface argb(1, 1, 1, PixelOrder::Argb32), rgba(1, 1, 1, PixelOrder::Rgba8888);
  EXPECT_EQ(argb.Word({0x12, 0x34, 0x56}), 0xff123456u);
  EXPECT_EQ(Bytes(rgba.Word({0x12, 0x34, 0x56})), (std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0xff}));
  EXPECT_EQ(argb.pixels().front(), 0xffffffffu);
}

// The unit circle's view: −2.2 to 2.2 across 430 logical pixels, y down.
class Drawn : public ::testing::TestWithParam<double> {
 protected:
  RasterSurface surface{430, 430, GetParam(), PixelOrder::Rgba8888};
  void SetUp() override { surface.SetUserScale(-2.2, -2.2, 4.4, 4.4); }
};

TEST_P(Drawn, UserUnitsMapToLogicalPixelsAndBack) {
  struct Case {
    double x, y, column, row;
  };
  for (const Case c : {Case{0, 0, 215, 215}, Case{-2.2, -2.2, 0, 0}, Case{2.2, 2.2, 430, 430}, Case{1, -1, 312.727, 117.273}}) {
    const auto logical = surface.ToLogical(c.x, c.y);
    EXPECT_NEAR(logical.x, c.column, 1e-3);
    EXPECT_NEAR(logical.y, c.row, 1e-3);
    const auto user = surface.ToUser(logical.x, logical.y);
    EXPECT_NEAR(user.x, c.x, 1e-12);
    EXPECT_NEAR(user.y, c.y, 1e-12);
  }
}

TEST_P(Drawn, ScalesThatCannotMapAreIgnored) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  surface.SetUserScale(0, 0, 0, 1);
  surface.SetUserScale(0, 0, 1, nan);
  surface.SetUserScale(std::numeric_limits<double>::infinity(), 0, 1, 1);
  EXPECT_NEAR(surface.ToLogical(0, 0).x, 215, 1e-9);
}

struct DrawCase {
  const char* name;
  std::function<void(RasterSurface&)> draw;
  int column, row;  // a logical pixel
  Rgb expected;
  PixelRect damage;
};

TEST_P(Drawn, EachOperationColoursItsLogicalPixelsAndReportsThem) {
  const DrawCase cases[] = {
      {"point_at_origin", [](RasterSurface& s) { s.Point(0, 0, red); }, 215, 215, red, {214, 214, 217, 217}},
      {"point_outside", [](RasterSurface& s) { s.Point(3, 0, red); }, 429, 215, white, {}},
      {"horizontal_axis", [](RasterSurface& s) { s.Line(-2.2f, 0, 2.2f, 0, blue); }, 5, 215, blue, {0, 214, 430, 216}},
      {"line_far_outside", [](RasterSurface& s) { s.Line(-9, -9, -5, -9, blue); }, 0, 0, white, {}},
      {"transparent_disc_keeps_its_inside",
       [](RasterSurface& s) { s.Circle(0, 0, 0.1f, red); }, 215, 215, white, {204, 204, 226, 226}},
      {"transparent_disc_outline",
       [](RasterSurface& s) { s.Circle(0, 0, 0.1f, red); }, 215, 205, red, {204, 204, 226, 226}},
      {"solid_disc_inside",
       [](RasterSurface& s) {
         s.SetFillColor(green);
         s.SetFillStyle(FillStyle::Solid);
         s.Circle(0, 0, 0.1f, red);
       },
       215, 215, green, {204, 204, 226, 226}},
      {"clear_after_drawing",
       [](RasterSurface& s) {
         s.Line(-2, 0, 2, 0, blue);
         s.Clear();
       },
       100, 215, white, {0, 0, 430, 430}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    RasterSurface fresh(430, 430, GetParam(), PixelOrder::Rgba8888);
    fresh.SetUserScale(-2.2, -2.2, 4.4, 4.4);
    EXPECT_EQ(fresh.TakeDamage(), (PixelRect{0, 0, 430, 430})) << "a new surface is all to be shown";
    EXPECT_TRUE(fresh.TakeDamage().IsEmpty());
    c.draw(fresh);
    EXPECT_EQ(At(fresh, c.column, c.row), c.expected);
    EXPECT_EQ(fresh.TakeDamage(), c.damage);
  }
}

TEST_P(Drawn, TheAxesAreTheSameInEitherPixelOrder) {
  RasterSurface argb(430, 430, GetParam(), PixelOrder::Argb32);
  GraphView(argb, blue).DrawAxes(0);
  GraphView(surface, blue).DrawAxes(0);
  ASSERT_EQ(argb.pixels().size(), surface.pixels().size());
  for (std::size_t i = 0; i < surface.pixels().size(); ++i) {
    const std::uint32_t word = argb.pixels()[i];
    const Rgb colour{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                     static_cast<std::uint8_t>(word)};
    ASSERT_EQ(surface.pixels()[i], surface.Word(colour)) << i;
  }
  EXPECT_EQ(At(surface, 215, 100), (Rgb{0, 0, 0})) << "the vertical axis";
}

TEST_P(Drawn, ThePointerShapeIsKept) {
  EXPECT_EQ(surface.pointer(), PointerShape::Crosshair);
  surface.SetPointer(PointerShape::Pencil);
  EXPECT_EQ(surface.pointer(), PointerShape::Pencil);
}

INSTANTIATE_TEST_SUITE_P(Ratios, Drawn, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& ratio) { return "ratio_" + std::to_string(static_cast<int>(ratio.param * 10)); });

}  // namespace
}  // namespace mirelka
