#pragma once

#include <cstdint>
#include <optional>

namespace mirelka {

// A view of an image of 32-bit pixels that its owner keeps, drawn on in
// logical pixels of `ratio` device pixels each. Rows lie `stride` pixels apart
// and only the first `width` of a row are the image's. The device size is the
// logical size times the ratio, rounded.
struct PixelBuffer {
  std::uint32_t* pixels = nullptr;
  int width = 0;  // device pixels
  int height = 0;
  int stride = 0;
  double ratio = 1;
  int logicalWidth = 0;
  int logicalHeight = 0;
};

// The logical pixels [left, right) × [top, bottom).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool IsEmpty() const { return left >= right || top >= bottom; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// From (x1, y1) to (x2, y2), in logical pixels.
struct Segment {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// The part of the segment inside [0, width] × [0, height], if any. Ends that
// are not finite leave nothing.
std::optional<Segment> ClipSegment(Segment segment, double width, double height);

// Colours the device pixels of logical pixel (column, row), if it is inside.
void PutLogicalPixel(const PixelBuffer& buffer, int column, int row, std::uint32_t colour);

// The drawing operations below return the logical pixels that may have
// changed (empty if none), with a pixel's margin for device pixels that
// straddle two logical ones.

// The logical pixel under (x, y).
PixelRect DrawPoint(const PixelBuffer& buffer, double x, double y, std::uint32_t colour);
// A line one logical pixel wide, from the pixel under one end to the pixel
// under the other, of what is inside the logical area.
PixelRect DrawLine(const PixelBuffer& buffer, Segment segment, std::uint32_t colour);
// The device pixels whose centres lie within `radius` logical pixels of (x, y):
// those in the outer logical pixel in `outline`, the rest in `fill` if given.
PixelRect DrawDisc(const PixelBuffer& buffer, double x, double y, double radius, std::uint32_t outline,
                   std::optional<std::uint32_t> fill);

}  // namespace mirelka
