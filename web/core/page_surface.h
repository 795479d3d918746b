#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "graph/graph_surface.h"
#include "graph/raster_surface.h"

namespace mirelka {

// The graph's surface on the page: a RasterSurface in the canvas's RGBA order
// that keeps what was drawn since the last Clear, so that a new device-pixel
// ratio draws it all again at the new one, pixel for pixel as a surface made
// at that ratio would. The pointer's shape goes to `onPointer`.
class PageSurface final : public GraphSurface {
 public:
  PageSurface(int side, double ratio, std::function<void(PointerShape)> onPointer);

  void Clear() override;
  void SetUserScale(double left, double top, double width, double height) override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Point(float x, float y, Rgb colour) override;
  void SetFillColor(Rgb colour) override;
  void SetFillStyle(FillStyle style) override;
  void Circle(float x, float y, float radius, Rgb colour) override;
  void SetPointer(PointerShape shape) override;

  void AdoptRatio(double ratio);
  RasterSurface& raster() { return *raster_; }
  const RasterSurface& raster() const { return *raster_; }

 private:
  void Run(std::function<void(GraphSurface&)> step);

  int side_;
  std::unique_ptr<RasterSurface> raster_;
  std::vector<std::function<void(GraphSurface&)>> drawn_;
  std::function<void(PointerShape)> onPointer_;
  PointerShape pointer_ = PointerShape::Crosshair;
};

}  // namespace mirelka
