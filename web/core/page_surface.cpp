#include "web/core/page_surface.h"

#include <utility>

namespace mirelka {

PageSurface::PageSurface(int side, double ratio, std::function<void(PointerShape)> onPointer)
    : side_(side),
      raster_(std::make_unique<RasterSurface>(side, side, ratio, PixelOrder::Rgba8888)),
      onPointer_(std::move(onPointer)) {}

void PageSurface::Run(std::function<void(GraphSurface&)> step) {
  step(*raster_);
  drawn_.push_back(std::move(step));
}

void PageSurface::Clear() {
  drawn_.clear();
  Run([](GraphSurface& s) { s.Clear(); });
}

void PageSurface::SetUserScale(double left, double top, double width, double height) {
  Run([=](GraphSurface& s) { s.SetUserScale(left, top, width, height); });
}

void PageSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  Run([=](GraphSurface& s) { s.Line(x1, y1, x2, y2, colour); });
}

void PageSurface::Point(float x, float y, Rgb colour) {
  Run([=](GraphSurface& s) { s.Point(x, y, colour); });
}

void PageSurface::SetFillColor(Rgb colour) {
  Run([=](GraphSurface& s) { s.SetFillColor(colour); });
}

void PageSurface::SetFillStyle(FillStyle style) {
  Run([=](GraphSurface& s) { s.SetFillStyle(style); });
}

void PageSurface::Circle(float x, float y, float radius, Rgb colour) {
  Run([=](GraphSurface& s) { s.Circle(x, y, radius, colour); });
}

// Told only when it changes, as most moves keep the shape.
void PageSurface::SetPointer(PointerShape shape) {
  raster_->SetPointer(shape);
  if (std::exchange(pointer_, shape) != shape) onPointer_(shape);
}

void PageSurface::AdoptRatio(double ratio) {
  if (ratio == raster_->ratio()) return;
  auto raster = std::make_unique<RasterSurface>(side_, side_, ratio, PixelOrder::Rgba8888);
  for (const auto& step : drawn_) step(*raster);
  raster->SetPointer(pointer_);
  raster_ = std::move(raster);
}

}  // namespace mirelka
