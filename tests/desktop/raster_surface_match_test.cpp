#include "graph/raster_surface.h"

#include <gtest/gtest.h>

#include <QImage>

#include "curves/curve_catalogue.h"
#include "curves/curve_tracing.h"
#include "desktop/graph_box.h"
#include "graph/graph_view.h"

namespace mirelka {
namespace {

constexpr int side = 430;
const Rgb blue{0, 0, 250};
const Rgb red{255, 0, 0};

// The same drawing on the desktop's graph box and on a surface at the box's
// ratio; a browser's canvas shows the surface's pixels, so this is what keeps the two alike.
void Draw(GraphSurface& surface, int index, bool traced) {
  GraphView view(surface, blue);
  view.DrawAxes(static_cast<std::int16_t>(index));
  if (traced) DrawFunctionGraph(static_cast<std::int16_t>(index), curve(index).axisExtent, view);
  surface.SetFillColor(red);
  surface.SetFillStyle(FillStyle::Solid);
  surface.Circle(0.5f, -0.25f, 0.05f * static_cast<float>(curve(index).axisExtent), red);
}

TEST(RasterSurfaceMatchesGraphBox, PixelForPixelForEveryCurve) {
  for (int index = 0; index < curveCount; ++index) {
    for (const bool traced : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "curve " << index << (traced ? " traced" : " axes"));
      GraphBox box(QSize(side, side), nullptr);
      RasterSurface surface(side, side, box.devicePixelRatioF(), PixelOrder::Argb32);
      Draw(box, index, traced);
      Draw(surface, index, traced);
      const QImage& image = box.image();
      ASSERT_EQ(image.width(), surface.width());
      ASSERT_EQ(image.height(), surface.height());
      int differing = 0, black = 0, traces = 0;
      for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          const std::uint32_t word = surface.pixels()[static_cast<std::size_t>(y * surface.width() + x)];
          differing += row[x] != word;
          black += word == surface.Word({0, 0, 0});
          traces += word == surface.Word(blue);
        }
      }
      EXPECT_EQ(differing, 0);
      // Equal pixels prove nothing of a drawing that did not happen.
      EXPECT_GT(black, surface.logicalWidth());
      EXPECT_EQ(traces > 0, traced);
    }
  }
}

}  // namespace
}  // namespace mirelka
