#include "graph/kept_surface.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mirelka {

void KeptSurface::Draw(RasterSurface& surface, const Step& step) const {
  const auto [a, b, c, d] = step.values;
  const auto f = [](double value) { return static_cast<float>(value); };
  switch (step.op) {
    case Op::Scale: surface.SetUserScale(a, b, c, d); break;
    case Op::Line: surface.Line(f(a), f(b), f(c), f(d), step.colour); break;
    case Op::Point: surface.Point(f(a), f(b), step.colour); break;
    case Op::FillColor: surface.SetFillColor(step.colour); break;
    case Op::FillStyle: surface.SetFillStyle(step.style); break;
    case Op::Circle: surface.Circle(f(a), f(b), f(c), step.colour); break;
    case Op::Dropped: break;
  }
}

KeptSurface::Stroke KeptSurface::StrokeOf(const Step& step, std::uint64_t fill) {
  Stroke stroke{};
  static_assert(sizeof step.values == 4 * sizeof(std::uint64_t));
  std::memcpy(stroke.data(), step.values, sizeof step.values);  // the bits: WebAssembly's libc++ has no bit_cast
  stroke[4] = static_cast<std::uint64_t>(step.op) << 24 | std::uint64_t{step.colour.red} << 16 |
              std::uint64_t{step.colour.green} << 8 | step.colour.blue;
  stroke[5] = fill;
  return stroke;
}

// Only a circle fills: lines and points match whatever the fill.
std::uint64_t KeptSurface::FillWord(std::optional<Rgb> colour, std::optional<FillStyle> style) {
  const Rgb rgb = colour.value_or(Rgb{});
  return std::uint64_t{colour.has_value()} << 40 | std::uint64_t{style.has_value()} << 32 |
         static_cast<std::uint64_t>(style.value_or(FillStyle::Solid)) << 24 | std::uint64_t{rgb.red} << 16 |
         std::uint64_t{rgb.green} << 8 | rgb.blue;
}

std::size_t KeptSurface::StrokeHash::operator()(const Stroke& stroke) const {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const std::uint64_t word : stroke) hash = (hash ^ word) * 0x100000001b3;
  return static_cast<std::size_t>(hash ^ hash >> 32);
}

void KeptSurface::Run(const Step& step) {
  Draw(raster_, step);
  Keep(step);
}

void KeptSurface::Keep(const Step& step) {
  if (step.op == Op::Scale) strokes_.clear();  // the same stroke falls elsewhere now
  // A fill already in force changes nothing: a held key's marks set it again and again.
  if (step.op == Op::FillColor) {
    if (fillColour_ == step.colour) return;
    fillColour_ = step.colour;
  }
  if (step.op == Op::FillStyle) {
    if (fillStyle_ == step.style) return;
    fillStyle_ = step.style;
  }
  if (step.op == Op::Line || step.op == Op::Point || step.op == Op::Circle) {
    const std::uint64_t fill = step.op == Op::Circle ? FillWord(fillColour_, fillStyle_) : 0;
    const auto [at, added] = strokes_.try_emplace(StrokeOf(step, fill), drawn_.size());
    if (!added) {
      drawn_[at->second].op = Op::Dropped;
      at->second = drawn_.size();
      ++dropped_;
    }
  }
  drawn_.push_back(step);
  if (dropped_ > 1024 && dropped_ * 2 > drawn_.size()) Compact();
}

// The dropped steps go, in place, so that the kept ones never take more than twice their room.
void KeptSurface::Compact() {
  std::erase_if(drawn_, [](const Step& step) { return step.op == Op::Dropped; });
  dropped_ = 0;
  strokes_.clear();
  const auto scale = std::find_if(drawn_.rbegin(), drawn_.rend(), [](const Step& step) { return step.op == Op::Scale; });
  const auto since = static_cast<std::size_t>(drawn_.rend() - scale);
  // Each circle by the fill in force where it lies.
  std::optional<Rgb> colour;
  std::optional<FillStyle> style;
  for (std::size_t i = 0; i < drawn_.size(); ++i) {
    const Step& step = drawn_[i];
    if (step.op == Op::FillColor) colour = step.colour;
    if (step.op == Op::FillStyle) style = step.style;
    if (i < since) continue;
    if (step.op == Op::Line || step.op == Op::Point) strokes_.emplace(StrokeOf(step, 0), i);
    if (step.op == Op::Circle) strokes_.emplace(StrokeOf(step, FillWord(colour, style)), i);
  }
}

// The scale and the fill in force outlast a Clear, as the surface keeps them:
// the last of each is all that is kept.
void KeptSurface::Clear() {
  std::vector<Step> kept;
  for (const Op setting : {Op::Scale, Op::FillColor, Op::FillStyle})
    for (auto step = drawn_.rbegin(); step != drawn_.rend(); ++step)
      if (step->op == setting) {
        kept.push_back(*step);
        break;
      }
  drawn_ = std::move(kept);
  strokes_.clear();
  dropped_ = 0;
  raster_.Clear();
}

void KeptSurface::SetUserScale(double left, double top, double width, double height) {
  Run({Op::Scale, {left, top, width, height}, {}, {}});
}

void KeptSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  Run({Op::Line, {x1, y1, x2, y2}, colour, {}});
}

void KeptSurface::Point(float x, float y, Rgb colour) { Run({Op::Point, {x, y, 0, 0}, colour, {}}); }

void KeptSurface::SetFillColor(Rgb colour) { Run({Op::FillColor, {}, colour, {}}); }

void KeptSurface::SetFillStyle(FillStyle style) { Run({Op::FillStyle, {}, {}, style}); }

void KeptSurface::Circle(float x, float y, float radius, Rgb colour) { Run({Op::Circle, {x, y, radius, 0}, colour, {}}); }

void KeptSurface::AdoptRatio(double ratio) {
  if (ratio != raster_.ratio()) Remake(raster_.logicalWidth(), raster_.logicalHeight(), ratio);
}

void KeptSurface::Resize(int logicalWidth, int logicalHeight) {
  if (logicalWidth != raster_.logicalWidth() || logicalHeight != raster_.logicalHeight())
    Remake(logicalWidth, logicalHeight, raster_.ratio());
}

void KeptSurface::Remake(int logicalWidth, int logicalHeight, double ratio) {
  RasterSurface surface(logicalWidth, logicalHeight, ratio, order_);
  for (const Step& step : drawn_) Draw(surface, step);
  surface.SetPointer(raster_.pointer());
  raster_ = std::move(surface);
}

}  // namespace mirelka
