#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "graph/graph_surface.h"
#include "graph/raster_surface.h"

namespace mirelka {

// A RasterSurface that keeps what was drawn on it since the last Clear, so
// that a new device-pixel ratio draws it all again at that ratio, pixel for
// pixel as a surface made at the new ratio would. A line or point drawn again
// as it was, under the same scale, puts the same colour on the same pixels
// over whatever came between, so only the last of them is kept: a curve traced
// again and again keeps one trace.
class KeptSurface : public GraphSurface {
 public:
  KeptSurface(int logicalWidth, int logicalHeight, double ratio, PixelOrder order)
      : raster_(logicalWidth, logicalHeight, ratio, order), order_(order) {}

  void Clear() override;
  void SetUserScale(double left, double top, double width, double height) override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Point(float x, float y, Rgb colour) override;
  void SetFillColor(Rgb colour) override;
  void SetFillStyle(FillStyle style) override;
  void Circle(float x, float y, float radius, Rgb colour) override;
  void SetPointer(PointerShape shape) override { raster_.SetPointer(shape); }

  void AdoptRatio(double ratio);
  // Draws it all again on a surface of another logical size, the user scale kept.
  void Resize(int logicalWidth, int logicalHeight);
  // How many drawing steps are kept to draw it all again.
  std::size_t kept() const { return drawn_.size() - dropped_; }
  RasterSurface& raster() { return raster_; }
  const RasterSurface& raster() const { return raster_; }

 private:
  enum class Op { Scale, Line, Point, FillColor, FillStyle, Circle, Dropped };
  struct Step {
    Op op;
    double values[4];
    Rgb colour;
    FillStyle style;
  };
  // A line, point or circle by its bits and the fill it is drawn with, so that
  // only one drawn exactly alike matches.
  using Stroke = std::array<std::uint64_t, 6>;
  struct StrokeHash {
    std::size_t operator()(const Stroke& stroke) const;
  };
  static Stroke StrokeOf(const Step& step, std::uint64_t fill);
  static std::uint64_t FillWord(std::optional<Rgb> colour, std::optional<FillStyle> style);
  void Run(const Step& step);
  void Keep(const Step& step);
  void Compact();
  void Remake(int logicalWidth, int logicalHeight, double ratio);
  void Draw(RasterSurface& surface, const Step& step) const;

  RasterSurface raster_;
  PixelOrder order_;
  std::vector<Step> drawn_;
  // Where each line, point and circle drawn under the scale in force lies in drawn_.
  std::unordered_map<Stroke, std::size_t, StrokeHash> strokes_;
  // The fill settings the kept steps leave in force.
  std::optional<Rgb> fillColour_;
  std::optional<FillStyle> fillStyle_;
  std::size_t dropped_ = 0;
};

}  // namespace mirelka
