#include "graph/kept_surface.h"

#include <gtest/gtest.h>

#include <functional>

#include "curves/curve_catalogue.h"
#include "curves/curve_tracing.h"
#include "graph/graph_view.h"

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

// The show-graph trace again and again, with a mark between: the first trace's
// points are drawn over by the last, so one trace is all that is kept, and a
// new ratio still draws what a surface given every step draws, the last trace
// over the mark.
TEST(KeptSurface, KeepsOneTraceOfACurveTracedAgainAndAgain) {
  const Rgb blue{0, 0, 250}, red{255, 0, 0};
  for (const std::int16_t index : {std::int16_t{13}, std::int16_t{2}, std::int16_t{12}}) {
    SCOPED_TRACE("curve " + std::to_string(index));
    const auto trace = [&](GraphSurface& surface) {
      GraphView view(surface, blue);
      DrawFunctionGraph(index, curve(index).axisExtent, view);
    };
    const auto mark = [&](GraphSurface& surface) {
      surface.SetFillColor(red);
      surface.SetFillStyle(FillStyle::Solid);
      surface.Circle(0.5f, 0, 0.3f, red);
    };
    KeptSurface kept(430, 430, 1, PixelOrder::Rgba8888);
    RasterSurface fresh(430, 430, 2, PixelOrder::Rgba8888);
    for (GraphSurface* surface : {static_cast<GraphSurface*>(&kept), static_cast<GraphSurface*>(&fresh)}) {
      GraphView(*surface, blue).DrawAxes(index);
      trace(*surface);
    }
    const std::size_t once = kept.kept();
    for (int i = 1; i < 30; ++i) {
      if (i == 10) {
        mark(kept);
        mark(fresh);
      }
      trace(kept);
      trace(fresh);
    }
    EXPECT_EQ(kept.kept(), once + 3) << "one trace and the mark's three steps";
    kept.AdoptRatio(2);
    EXPECT_TRUE(kept.raster().pixels() == fresh.pixels());
  }
}

// `draw` leaves `steps` kept, and they draw again at ratio 2 what it draws there first.
void ExpectKeptAndDrawnAgain(const std::function<void(GraphSurface&)>& draw, std::size_t steps) {
  KeptSurface kept(100, 100, 1, PixelOrder::Argb32);
  draw(kept);
  EXPECT_EQ(kept.kept(), steps);
  kept.AdoptRatio(2);
  RasterSurface fresh(100, 100, 2, PixelOrder::Argb32);
  draw(fresh);
  EXPECT_TRUE(kept.raster().pixels() == fresh.pixels());
}

// A mark made again where it was, as a held key makes it many times a second,
// lies on the same pixels with the same fill: one is kept, with one fill
// setting of each kind. A mark with another fill, or elsewhere, is kept too.
TEST(KeptSurface, KeepsOneMarkMadeAgainWhereItWas) {
  const Rgb red{255, 0, 0}, black{0, 0, 0};
  const auto mark = [&](GraphSurface& s, float x, FillStyle style) {
    s.SetFillColor(red);
    s.SetFillStyle(style);
    s.Circle(x, 0, 0.3f, red);
  };
  const std::function<void(GraphSurface&)> draw = [&](GraphSurface& s) {
    s.SetUserScale(-2, -2, 4, 4);
    for (int i = 0; i < 2000; ++i) {  // past the count at which dropped steps are compacted away
      mark(s, 0.5f, FillStyle::Solid);
      s.Line(-2, 0, 2, 0, black);  // through the mark, under the next one
    }
    mark(s, -0.5f, FillStyle::Solid);
    mark(s, 0.5f, FillStyle::Transparent);
    mark(s, 0.5f, FillStyle::Solid);
  };
  // The scale; the fill colour; solid, transparent and solid again; three marks and a line.
  ExpectKeptAndDrawnAgain(draw, 9);
}

// The same point under another scale falls on other pixels: both are kept.
TEST(KeptSurface, KeepsAPointDrawnAgainUnderAnotherScale) {
  const Rgb black{0, 0, 0};
  const std::function<void(GraphSurface&)> draw = [&](GraphSurface& s) {
    s.SetUserScale(-2, -2, 4, 4);
    s.Point(1, 1, black);
    s.Line(-1, 0, 1, 0, black);
    s.SetUserScale(-4, -4, 8, 8);
    s.Point(1, 1, black);
    s.Line(-1, 0, 1, 0, black);
    s.Point(1, 1, black);
  };
  ExpectKeptAndDrawnAgain(draw, 6);
}

}  // namespace
}  // namespace mirelka
