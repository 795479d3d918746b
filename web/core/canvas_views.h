#pragma once

#include <emscripten/val.h>

#include "graph/raster_surface.h"

namespace mirelka {

// A surface's device pixels as RGBA bytes, a view of the module's memory that
// is valid until the memory grows, so it is taken anew for each paint.
emscripten::val PixelsOf(const RasterSurface& surface);
// The logical pixels changed since the last call, as {left, top, right, bottom}.
emscripten::val DamageOf(RasterSurface& surface);

}  // namespace mirelka
