// What only the tests ask of the core, beside all the page asks: the curve
// mathematics, the readout's format, the settings file's digest, a bare
// surface and the allocator's count,
// in a module of their own that the site never ships.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <malloc.h>

#include <cstdint>
#include <optional>
#include <string>

#include "curves/curve_catalogue.h"
#include "curves/curve_tracing.h"
#include "curves/pointer_readout.h"
#include "explorer/password_digest.h"
#include "graph/graph_view.h"
#include "graph/raster_surface.h"
#include "web/core/canvas_views.h"

namespace mirelka {
namespace {

using emscripten::val;

// What the page shows for the pointer at user (x, y) over curve `index`.
val ReadPointerForPage(int index, float x, float y) {
  const PointerReadout readout = ReadPointer(index, x, y);
  val texts = val::array();
  for (const std::string& text : readout.positionTexts) texts.call<void>("push", text);
  val out = val::object();
  out.set("texts", texts);
  out.set("left", readout.leftText);
  out.set("right", readout.rightText);
  out.set("L", readout.L);
  out.set("R", readout.R);
  out.set("onCurve", readout.onCurve != offCurveFlag);
  return out;
}

// One curve of the catalogue: its caption, the equation as spoken, the two
// sides the readout frames show, and its view.
val CurveForPage(int index) {
  const CurveSpec& entry = curve(index);
  const auto [left, right] = EquationSides(index);
  val out = val::object();
  out.set("caption", std::string(entry.caption));
  out.set("spoken", std::string(entry.spoken.original));
  out.set("leftSide", std::string(left));
  out.set("rightSide", std::string(right));
  out.set("polar", entry.kind == CurveKind::Polar);
  out.set("axisExtent", entry.axisExtent);
  return out;
}

// The graph's surface for the canvas: RGBA bytes, as ImageData takes them.
class PageRaster {
 public:
  PageRaster(int logicalWidth, int logicalHeight, double ratio)
      : surface_(logicalWidth, logicalHeight, ratio, PixelOrder::Rgba8888) {}

  void Clear() { surface_.Clear(); }
  void DrawAxes(int index) { GraphView(surface_, {}).DrawAxes(static_cast<std::int16_t>(index)); }
  void DrawFunctionGraph(int index, int axisExtent, Rgb colour) {
    GraphView view(surface_, colour);
    mirelka::DrawFunctionGraph(static_cast<std::int16_t>(index), static_cast<std::int16_t>(axisExtent), view);
  }
  // A disc of `radius` user units; filled with `fill` unless it is null.
  void Circle(float x, float y, float radius, Rgb outline, val fill) {
    if (fill.isNull() || fill.isUndefined()) {
      surface_.SetFillStyle(FillStyle::Transparent);
    } else {
      surface_.SetFillColor(fill.as<Rgb>());
      surface_.SetFillStyle(FillStyle::Solid);
    }
    surface_.Circle(x, y, radius, outline);
  }
  val ToUser(double column, double row) const {
    const auto user = surface_.ToUser(column, row);
    val out = val::object();
    out.set("x", user.x);
    out.set("y", user.y);
    return out;
  }
  bool Pencil() const { return surface_.pointer() == PointerShape::Pencil; }
  int Width() const { return surface_.width(); }
  int Height() const { return surface_.height(); }
  // A view of the pixels in the module's memory: valid until the memory grows,
  // so it is taken anew for each paint.
  val Pixels() const { return PixelsOf(surface_); }
  val TakeDamage() { return DamageOf(surface_); }

 private:
  RasterSurface surface_;
};

// The digest of a settings file's text, or why there is none, in the desktop's words.
val PasswordDigestForPage(const std::string& contents) {
  std::string why;
  const std::optional<std::string> digest = ParsePasswordSettings(contents, why);
  val out = val::object();
  out.set("digest", digest ? val(*digest) : val::null());
  out.set("fault", digest ? std::string() : why);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(mirelka_tests) {
  emscripten::constant("curveCount", static_cast<int>(curveCount));
  emscripten::function("ReadPointer", &ReadPointerForPage);
  emscripten::function("Curve", &CurveForPage);
  emscripten::function("FormatReadout", &FormatReadout);
  emscripten::function("PasswordDigest", &PasswordDigestForPage);
  // The bytes the core's allocator has handed out and not had back.
  emscripten::function("HeapInUse", +[] { return static_cast<double>(mallinfo().uordblks); });
  emscripten::class_<PageRaster>("RasterSurface")
      .constructor<int, int, double>()
      .function("Clear", &PageRaster::Clear)
      .function("DrawAxes", &PageRaster::DrawAxes)
      .function("DrawFunctionGraph", &PageRaster::DrawFunctionGraph)
      .function("Circle", &PageRaster::Circle)
      .function("ToUser", &PageRaster::ToUser)
      .function("Pencil", &PageRaster::Pencil)
      .function("Pixels", &PageRaster::Pixels)
      .function("TakeDamage", &PageRaster::TakeDamage)
      .property("width", &PageRaster::Width)
      .property("height", &PageRaster::Height);
}

}  // namespace mirelka
