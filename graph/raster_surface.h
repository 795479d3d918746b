#pragma once

#include <cstdint>
#include <vector>

#include "graph/graph_surface.h"
#include "graph/raster.h"

namespace mirelka {

// How a pixel's colour lies in its 32-bit word: Argb32 is the value
// 0xAARRGGBB (a QImage's RGB32), Rgba8888 the bytes R, G, B, A in memory order
// (a canvas's ImageData). Alpha is always opaque.
enum class PixelOrder { Argb32, Rgba8888 };

// A GraphSurface over an image it owns: the drawing area of `logicalWidth` ×
// `logicalHeight` logical pixels at `ratio` device pixels each, on white. User
// units map to logical pixels as the last SetUserScale says, and every line,
// point and disc is one logical pixel wide, through the rasteriser; the
// desktop's graph box and the browser's canvas show these same pixels.
class RasterSurface final : public GraphSurface {
 public:
  RasterSurface(int logicalWidth, int logicalHeight, double ratio, PixelOrder order);

  void Clear() override;
  void SetUserScale(double left, double top, double width, double height) override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Point(float x, float y, Rgb colour) override;
  void SetFillColor(Rgb colour) override { fillColor_ = colour; }
  void SetFillStyle(FillStyle style) override { fillStyle_ = style; }
  void Circle(float x, float y, float radius, Rgb colour) override;
  void SetPointer(PointerShape shape) override { pointer_ = shape; }

  // The shape the pointer is to take over the graph.
  PointerShape pointer() const { return pointer_; }

  // User units of a position in logical pixels, and back.
  struct Point2 {
    double x = 0;
    double y = 0;
  };
  Point2 ToUser(double column, double row) const;
  Point2 ToLogical(double x, double y) const;

  // The device pixels, row after row, `width()` to a row.
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double ratio() const { return ratio_; }
  int logicalWidth() const { return logicalWidth_; }
  int logicalHeight() const { return logicalHeight_; }
  // The colour as this surface's words hold it.
  std::uint32_t Word(Rgb colour) const;

  // The logical pixels that may have changed since the last call, within the area.
  PixelRect TakeDamage();
  // The same, left for the next call.
  PixelRect damage() const { return damage_; }

 private:
  PixelBuffer Buffer();
  void Damage(PixelRect area);

  int logicalWidth_;
  int logicalHeight_;
  double ratio_;
  PixelOrder order_;
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  double left_ = 0, top_ = 0, userWidth_ = 1, userHeight_ = 1;
  Rgb fillColor_{0, 0, 0};
  FillStyle fillStyle_ = FillStyle::Transparent;
  PointerShape pointer_ = PointerShape::Crosshair;
  PixelRect damage_;
};

}  // namespace mirelka
