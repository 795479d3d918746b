#pragma once

#include <functional>
#include <utility>

#include "graph/kept_surface.h"

namespace mirelka {

// The graph's surface on the page, in the canvas's RGBA order; the pointer's
// shape goes to `onPointer` when it changes.
class PageSurface final : public KeptSurface {
 public:
  PageSurface(int side, double ratio, std::function<void(PointerShape)> onPointer)
      : KeptSurface(side, side, ratio, PixelOrder::Rgba8888), onPointer_(std::move(onPointer)) {}

  // Told only when it changes, as most moves keep the shape.
  void SetPointer(PointerShape shape) override {
    const bool changed = shape != raster().pointer();
    KeptSurface::SetPointer(shape);
    if (changed) onPointer_(shape);
  }

 private:
  std::function<void(PointerShape)> onPointer_;
};

}  // namespace mirelka
