/*
 * Turns drawing calls in user units into pixels of an owned image and tracks which logical pixels
 * may have changed. A shape's coordinates go through ToLogical, the rasteriser colours the pixels
 * through a Buffer view, and the rectangle it returns is merged into damage_ until TakeDamage
 * empties it. A new scale or fill affects later shapes only.
 */
#include "graph/raster_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace mirelka {
namespace {

constexpr Rgb background{255, 255, 255};

// The device size as Qt rounds a logical size times the ratio.
int DeviceSize(int logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 0.5)); }

}  // namespace

// The initialisers lean on member order: pixels_ needs width_ and height_, and Word needs order_,
// so these must stay declared before it. A width of 101 at ratio 1.5 gives floor(151.5 + 0.5) =
// 152 device pixels. The whole area starts out damaged.
RasterSurface::RasterSurface(int logicalWidth, int logicalHeight, double ratio, PixelOrder order)
    : logicalWidth_(std::max(logicalWidth, 0)),
      logicalHeight_(std::max(logicalHeight, 0)),
      ratio_(std::isfinite(ratio) && ratio > 0 ? ratio : 1),
      order_(order),
      width_(DeviceSize(logicalWidth_, ratio_)),
      height_(DeviceSize(logicalHeight_, ratio_)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Word(background)),
      damage_{0, 0, logicalWidth_, logicalHeight_} {}

std::uint32_t RasterSurface::Word(Rgb colour) const {
  if (order_ == PixelOrder::Argb32)
    return 0xff000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue;
  // Copying bytes keeps R, G, B, A in memory order whatever the machine's endianness, which shifts
  // would not.
  const std::array<std::uint8_t, 4> bytes{colour.red, colour.green, colour.blue, 0xff};
  std::uint32_t word = 0;
  std::memcpy(&word, bytes.data(), sizeof word);
  return word;
}

PixelBuffer RasterSurface::Buffer() {
  return {pixels_.data(), width_, height_, width_, ratio_, logicalWidth_, logicalHeight_};
}

void RasterSurface::Damage(PixelRect area) {
  // The rasteriser's margin can reach past the area: a point in pixel (0, 0) reports from -1 to 2
  // on each axis, cut here to 0 to 2.
  area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, logicalWidth_),
          std::min(area.bottom, logicalHeight_)};
  if (area.IsEmpty()) return;
  // An empty damage_ is all zeros, and a union with it would stretch the area back to the origin.
  if (damage_.IsEmpty()) {
    damage_ = area;
    return;
  }
  damage_ = {std::min(damage_.left, area.left), std::min(damage_.top, area.top), std::max(damage_.right, area.right),
             std::max(damage_.bottom, area.bottom)};
}

PixelRect RasterSurface::TakeDamage() {
  const PixelRect taken = damage_;
  damage_ = {};
  return taken;
}

RasterSurface::Point2 RasterSurface::ToUser(double column, double row) const {
  return {left_ + column / logicalWidth_ * userWidth_, top_ + row / logicalHeight_ * userHeight_};
}

RasterSurface::Point2 RasterSurface::ToLogical(double x, double y) const {
  // With left_ -2 and userWidth_ 4 over 400 logical pixels, x = 0 gives 2 / 4 * 400 = 200. A
  // negative height makes y grow upwards.
  return {(x - left_) / userWidth_ * logicalWidth_, (y - top_) / userHeight_ * logicalHeight_};
}

void RasterSurface::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), Word(background));
  Damage({0, 0, logicalWidth_, logicalHeight_});
}

void RasterSurface::SetUserScale(double left, double top, double width, double height) {
  // A refused scale leaves the previous one in force. Zero extents must not get through, because
  // ToLogical and Circle divide by them.
  if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(width) && std::isfinite(height)) ||
      width == 0 || height == 0)
    return;
  left_ = left;
  top_ = top;
  userWidth_ = width;
  userHeight_ = height;
}

void RasterSurface::Point(float x, float y, Rgb colour) {
  const Point2 at = ToLogical(x, y);
  Damage(DrawPoint(Buffer(), at.x, at.y, Word(colour)));
}

void RasterSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  const Point2 from = ToLogical(x1, y1), to = ToLogical(x2, y2);
  Damage(DrawLine(Buffer(), {from.x, from.y, to.x, to.y}, Word(colour)));
}

void RasterSurface::Circle(float x, float y, float radius, Rgb colour) {
  const Point2 centre = ToLogical(x, y);
  // The radius follows the horizontal scale alone, so the disc stays round when the axes' scales
  // differ. A negative userWidth_ gives a negative radius, of which DrawDisc takes the absolute
  // value.
  const double logicalRadius = static_cast<double>(radius) / userWidth_ * logicalWidth_;
  const std::optional<std::uint32_t> fill =
      fillStyle_ == FillStyle::Solid ? std::optional<std::uint32_t>(Word(fillColor_)) : std::nullopt;
  Damage(DrawDisc(Buffer(), centre.x, centre.y, logicalRadius, Word(colour), fill));
}

}  // namespace mirelka
