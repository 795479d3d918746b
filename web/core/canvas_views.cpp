#include "web/core/canvas_views.h"

#include <cstdint>

namespace mirelka {

using emscripten::val;

val PixelsOf(const RasterSurface& surface) {
  const auto& pixels = surface.pixels();
  return val(emscripten::typed_memory_view(pixels.size() * 4, reinterpret_cast<const std::uint8_t*>(pixels.data())));
}

val DamageOf(RasterSurface& surface) {
  const PixelRect damage = surface.TakeDamage();
  val out = val::object();
  out.set("left", damage.left);
  out.set("top", damage.top);
  out.set("right", damage.right);
  out.set("bottom", damage.bottom);
  return out;
}

}  // namespace mirelka
