#include "graph/kept_surface.h"

#include <gtest/gtest.h>

#include <functional>

namespace mirelka {
namespace {

// What was drawn since the last Clear is drawn again at a new ratio or a new
// size, with the scale and fill in force before that Clear, as a surface made
// so would draw it; nothing from before the Clear comes back.
TEST(KeptSurface, DrawsItsDrawingAgainAtANewRatioOrSize) {
  const Rgb red{255, 0, 0}, black{0, 0, 0};
  const std::function<void(GraphSurface&)> before = [&](GraphSurface& s) {
    s.SetUserScale(-2.2, -2.2, 4.4, 4.4);
    s.SetFillColor(red);
    s.SetFillStyle(FillStyle::Solid);
    s.Line(-2, -2, 2, 2, black);
    s.Clear();
  };
  const std::function<void(GraphSurface&)> after = [&](GraphSurface& s) {
    s.Circle(0.6f, -0.8f, 0.3f, red);
    s.Point(1, 1, black);
    s.Line(0, -2.2f, 0, 2.2f, black);
  };
  struct Case {
    int side;
    double ratio;
  };
  for (const auto& [side, ratio] : {Case{430, 2}, Case{346, 1}, Case{346, 2}}) {
    KeptSurface kept(430, 430, 1, PixelOrder::Rgba8888);
    before(kept);
    after(kept);
    kept.AdoptRatio(ratio);
    kept.Resize(side, side);
    RasterSurface fresh(side, side, ratio, PixelOrder::Rgba8888);
    before(fresh);
    after(fresh);
    EXPECT_EQ(kept.raster().width(), static_cast<int>(side * ratio));
    EXPECT_TRUE(kept.raster().pixels() == fresh.pixels()) << side << " at " << ratio;
  }
}

}  // namespace
}  // namespace mirelka
