#include "graph/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace mirelka {
namespace {

std::uint32_t* Row(const PixelBuffer& buffer, int row) {
  return buffer.pixels + static_cast<std::ptrdiff_t>(row) * buffer.stride;
}

// Pixels whose centres lie in [from, to], cut to the row.
void PutDeviceSpan(const PixelBuffer& buffer, int row, double from, double to, std::uint32_t colour) {
  const double first = std::max(0.0, std::ceil(from - 0.5));
  const double last = std::min(buffer.width - 1.0, std::floor(to - 0.5));
  if (!(first <= last)) return;
  std::uint32_t* const line = Row(buffer, row);
  std::fill(line + static_cast<int>(first), line + static_cast<int>(last) + 1, colour);
}

// The logical pixels over [left, right] × [top, bottom], which lie inside the
// area, and the margin.
PixelRect Damage(double left, double top, double right, double bottom) {
  return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
          static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

// A coordinate this close to an integer is taken to be that integer: it is
// one but for rounding, which x87's excess precision does otherwise than SSE,
// and it must fall in the same pixel on every machine.
constexpr double touching = 1e-9;

// The logical pixel a coordinate lies in; see `touching`.
int PixelOf(double coordinate) { return static_cast<int>(std::floor(coordinate + touching)); }

}  // namespace

// Liang–Barsky. NaN fails every comparison and so is cut away. An end cut at
// an edge is put on that edge exactly, since from far outside the sum a + t·d
// keeps no precision; the clamp keeps every end inside whatever rounding did.
std::optional<Segment> ClipSegment(Segment segment, double width, double height) {
  const double dx = segment.x2 - segment.x1, dy = segment.y2 - segment.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {segment.x1, width - segment.x1, segment.y1, height - segment.y1};
  const double edge[4] = {0, width, 0, height};
  double t0 = 0, t1 = 1;
  int edge0 = -1, edge1 = -1;
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(q[i]) || !std::isfinite(p[i])) return std::nullopt;
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0 && t > t0) {
      t0 = t;
      edge0 = i;
    } else if (p[i] > 0 && t < t1) {
      t1 = t;
      edge1 = i;
    }
  }
  const auto at = [&](double t, int onEdge, double& x, double& y) {
    x = segment.x1 + t * dx;
    y = segment.y1 + t * dy;
    if (onEdge >= 0) (onEdge < 2 ? x : y) = edge[onEdge];
  };
  Segment clipped;
  at(t0, edge0, clipped.x1, clipped.y1);
  at(t1, edge1, clipped.x2, clipped.y2);
  // An end next to an edge, such as one that came in through a corner, is on it.
  for (const auto& [value, extent] : {std::pair{&clipped.x1, width}, std::pair{&clipped.y1, height},
                                     std::pair{&clipped.x2, width}, std::pair{&clipped.y2, height}})
    for (const double onEdge : {0.0, extent})
      if (std::abs(*value - onEdge) <= touching) *value = onEdge;
  // A segment that only touches the area, at a corner or an edge, has t0 = t1
  // but for rounding, which x87's excess precision tips either way. Ends that
  // meet within `touching` are that one point, on every machine alike, each
  // coordinate taken from an end on an edge of its axis: a corner is the
  // corner exactly, never the pixel beside it.
  const bool onePoint =
      std::abs(clipped.x2 - clipped.x1) <= touching && std::abs(clipped.y2 - clipped.y1) <= touching;
  if (!(t0 <= t1) && !onePoint) return std::nullopt;
  if (onePoint) {
    const double x = edge1 == 0 || edge1 == 1 ? clipped.x2 : clipped.x1;
    const double y = edge1 == 2 || edge1 == 3 ? clipped.y2 : clipped.y1;
    clipped = {x, y, x, y};
  }
  clipped.x1 = std::clamp(clipped.x1, 0.0, width);
  clipped.y1 = std::clamp(clipped.y1, 0.0, height);
  clipped.x2 = std::clamp(clipped.x2, 0.0, width);
  clipped.y2 = std::clamp(clipped.y2, 0.0, height);
  return clipped;
}

void PutLogicalPixel(const PixelBuffer& buffer, int column, int row, std::uint32_t colour) {
  if (column < 0 || row < 0 || column >= buffer.logicalWidth || row >= buffer.logicalHeight) return;
  const double ratio = buffer.ratio;
  const int x0 = static_cast<int>(column * ratio), x1 = std::min(buffer.width, static_cast<int>((column + 1) * ratio));
  const int y0 = static_cast<int>(row * ratio), y1 = std::min(buffer.height, static_cast<int>((row + 1) * ratio));
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* const line = Row(buffer, y);
    std::fill(line + x0, line + std::max(x0, x1), colour);
  }
}

PixelRect DrawPoint(const PixelBuffer& buffer, double x, double y, std::uint32_t colour) {
  x += touching;
  y += touching;
  if (!(x >= 0 && x < buffer.logicalWidth && y >= 0 && y < buffer.logicalHeight)) return {};
  const auto column = static_cast<int>(x), row = static_cast<int>(y);
  PutLogicalPixel(buffer, column, row, colour);
  return Damage(column, row, column + 1, row + 1);
}

PixelRect DrawLine(const PixelBuffer& buffer, Segment segment, std::uint32_t colour) {
  // Cut to the area first, so the pixel walk below is short and its integers
  // cannot overflow.
  const std::optional<Segment> clipped = ClipSegment(segment, buffer.logicalWidth, buffer.logicalHeight);
  if (!clipped) return {};
  const Segment& s = *clipped;
  int cx = PixelOf(s.x1), cy = PixelOf(s.y1);
  const int ex = PixelOf(s.x2), ey = PixelOf(s.y2);
  const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
  const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    PutLogicalPixel(buffer, cx, cy, colour);
    if (cx == ex && cy == ey) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += sx;
    }
    if (twice <= dx) {
      error += dx;
      cy += sy;
    }
  }
  return Damage(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2));
}

PixelRect DrawDisc(const PixelBuffer& buffer, double x, double y, double radius, std::uint32_t outline,
                   std::optional<std::uint32_t> fill) {
  const double ratio = buffer.ratio;
  const double cx = x * ratio, cy = y * ratio, r = std::abs(radius * ratio);
  if (!(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r))) return {};
  // The outline is one logical pixel wide; the rest is the inside.
  const double inside = std::max(0.0, r - ratio);
  const double firstRow = std::max(0.0, std::ceil(cy - r - 0.5));
  const double lastRow = std::min(buffer.height - 1.0, std::floor(cy + r - 0.5));
  if (!(firstRow <= lastRow)) return {};
  for (auto row = static_cast<int>(firstRow); row <= static_cast<int>(lastRow); ++row) {
    const double dy = row + 0.5 - cy;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    if (std::abs(dy) >= inside) {
      PutDeviceSpan(buffer, row, cx - half, cx + half, outline);
      continue;
    }
    const double inner = std::sqrt(inside * inside - dy * dy);
    PutDeviceSpan(buffer, row, cx - half, cx - inner, outline);
    PutDeviceSpan(buffer, row, cx + inner, cx + half, outline);
    if (fill) PutDeviceSpan(buffer, row, cx - inner, cx + inner, *fill);
  }
  const double left = std::max(0.0, (cx - r) / ratio), right = std::min<double>(buffer.logicalWidth, (cx + r) / ratio);
  const double top = std::max(0.0, (cy - r) / ratio), bottom = std::min<double>(buffer.logicalHeight, (cy + r) / ratio);
  if (!(left <= right && top <= bottom)) return {};
  return Damage(left, top, right, bottom);
}

}  // namespace mirelka
