#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "graph/raster.h"
#include "readout_shape.h"

// Each input is a run of 13-byte records: a curve index byte and three floats,
// (x, y) a pointer position and the third a radius or another coordinate. Bit
// 0x80 of the index byte takes the view's scale from the floats, 0x40 fills
// the disc and 0x20 draws at two device pixels a logical one.
namespace {

using namespace mirelka;

constexpr int side = 64;  // logical pixels of the drawing area
constexpr int spare = 3;  // pixels past the end of each row, which nothing may touch
constexpr std::uint32_t paper = 0xffffffff, ink = 0xffff0000, filling = 0xff0000fa;
constexpr std::uint32_t guard = 0x5a5a5a5a;

void Check(bool condition) {
  if (!condition) std::abort();
}

// The drawing area's image at a whole ratio, in rows longer than the image.
class Canvas {
 public:
  explicit Canvas(int ratio)
      : ratio_(ratio), width_(side * ratio), stride_(width_ + spare), pixels_(Size(), guard), before_(Size()) {}

  void Clear() {
    for (int y = 0; y < width_; ++y) std::fill_n(pixels_.begin() + y * stride_, width_, paper);
  }
  PixelBuffer Buffer() { return {pixels_.data(), width_, width_, stride_, static_cast<double>(ratio_), side, side}; }

  // Runs one drawing and checks that it changed nothing outside its damage,
  // nor past the end of any row.
  template <typename Draw>
  void Checked(Draw draw) {
    before_ = pixels_;
    const PixelRect damage = draw(Buffer());
    Check(damage.IsEmpty() || (damage.left >= -1 && damage.top >= -1 && damage.right <= side + 1 &&
                               damage.bottom <= side + 1));
    const int left = std::clamp(damage.left * ratio_, 0, width_);
    const int right = std::clamp(damage.right * ratio_, left, width_);
    const int top = damage.IsEmpty() ? width_ : damage.top * ratio_, bottom = damage.bottom * ratio_;
    for (int y = 0; y < width_; ++y) {
      const std::uint32_t* const now = pixels_.data() + y * stride_;
      const std::uint32_t* const was = before_.data() + y * stride_;
      if (y < top || y >= bottom) {
        Check(std::equal(now, now + width_, was));
      } else {
        Check(std::equal(now, now + left, was) && std::equal(now + right, now + width_, was + right));
      }
      Check(std::all_of(now + width_, now + stride_, [](std::uint32_t pixel) { return pixel == guard; }));
    }
  }

 private:
  std::size_t Size() const { return static_cast<std::size_t>(stride_ * width_); }

  int ratio_, width_, stride_;
  std::vector<std::uint32_t> pixels_, before_;
};

// User units to logical pixels, as the drawing box maps them.
struct Scale {
  double left, top, width, height;
  double X(double x) const { return (x - left) / width * side; }
  double Y(double y) const { return (y - top) / height * side; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Canvas single(1), twice(2);
  for (std::size_t at = 0; at + 13 <= size; at += 13) {
    const int index = data[at] % curveCount;
    float v[3];
    std::memcpy(v, data + at + 1, sizeof v);
    const float x = v[0], y = v[1], z = v[2];

    const PointerReadout readout = ReadPointer(index, x, y);
    const bool finiteInput = std::isfinite(x) && std::isfinite(y);
    if (finiteInput) {
      Check(std::isfinite(readout.r) && std::isfinite(readout.theta) && std::isfinite(readout.L) &&
            std::isfinite(readout.R));
      Check(readout.theta >= 0 && readout.theta <= 2 * Pi);
    }
    const double values[] = {readout.X, readout.Y, readout.r, readout.theta / Pi, -readout.r};
    for (int i = 0; i < 5; ++i) Check(HasReadoutShape(readout.positionTexts[i], std::isfinite(values[i])));
    Check(HasReadoutShape(readout.leftText, std::isfinite(readout.L)));
    Check(HasReadoutShape(readout.rightText, std::isfinite(readout.R)));
    Check(readout.onCurve == onCurveFlag || readout.onCurve == offCurveFlag);
    const Sides sides = EvaluateSides(index, x, y, std::abs(z), readout.theta);
    const std::int16_t flag = IsOnCurve(index, sides.L, sides.R);
    Check(flag == onCurveFlag || flag == offCurveFlag);

    // The drawing under the curve's view, or under a scale from the input where
    // the drawing box would take it.
    const double s = curve(index).axisExtent;
    Scale scale{s * -1.1, s * -1.1, s * 2 * 1.1, s * 2 * 1.1};
    const double w = z, h = static_cast<double>(z) * 0.5;
    if (data[at] & 0x80 && std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && w != 0 && h != 0)
      scale = {x, y, w, h};
    const Segment segment{scale.X(x), scale.Y(y), scale.X(z), scale.Y(-x)};
    if (const std::optional<Segment> clipped = ClipSegment(segment, side, side)) {
      for (const double end : {clipped->x1, clipped->y1, clipped->x2, clipped->y2}) Check(end >= 0 && end <= side);
    }
    const std::optional<std::uint32_t> fill = data[at] & 0x40 ? std::optional(filling) : std::nullopt;
    Canvas& canvas = data[at] & 0x20 ? twice : single;
    canvas.Clear();
    canvas.Checked([&](const PixelBuffer& buffer) { return DrawPoint(buffer, scale.X(x), scale.Y(y), ink); });
    canvas.Checked([&](const PixelBuffer& buffer) { return DrawLine(buffer, segment, ink); });
    canvas.Checked([&](const PixelBuffer& buffer) {
      return DrawDisc(buffer, scale.X(x), scale.Y(y), static_cast<double>(z) / scale.width * side, ink, fill);
    });
  }
  return 0;
}
