#include "graph/kept_surface.h"

#include <gtest/gtest.h>

#include <functional>

namespace mirelka {
namespace {

// What was drawn since the last Clear is drawn again at a new ratio, with the
// scale and fill in force before that Clear, as a surface made at that ratio
// would draw it; nothing from before the Clear comes back.
TEST(KeptSurface, DrawsItsDrawingAgainAtANewRatio) {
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
  };
  KeptSurface kept(430, 430, 1, PixelOrder::Rgba8888);
  before(kept);
  after(kept);
  kept.AdoptRatio(2);
  RasterSurface fresh(430, 430, 2, PixelOrder::Rgba8888);
  before(fresh);
  after(fresh);
  EXPECT_EQ(kept.raster().width(), 860);
  EXPECT_TRUE(kept.raster().pixels() == fresh.pixels());
}

}  // namespace
}  // namespace mirelka
