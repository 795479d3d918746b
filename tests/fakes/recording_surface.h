#pragma once

#include <array>
#include <vector>

#include "graph/graph_surface.h"

namespace mirelka::fakes {

// A GraphSurface that keeps every call, in order.
class RecordingSurface final : public GraphSurface {
 public:
  enum class Op { Clear, Scale, Line, Point, FillColor, FillStyle, Circle, Pointer };
  struct Call {
    Op op;
    std::array<double, 4> values{};
    Rgb colour{};
    FillStyle style{};
    PointerShape shape{};
  };

  void Clear() override { calls.push_back({Op::Clear}); }
  void SetUserScale(double left, double top, double width, double height) override {
    calls.push_back({Op::Scale, {left, top, width, height}});
  }
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
    calls.push_back({Op::Line, {x1, y1, x2, y2}, colour});
  }
  void Point(float x, float y, Rgb colour) override { calls.push_back({Op::Point, {x, y}, colour}); }
  void SetFillColor(Rgb colour) override { calls.push_back({Op::FillColor, {}, colour}); }
  void SetFillStyle(FillStyle style) override { calls.push_back({Op::FillStyle, {}, {}, style}); }
  void Circle(float x, float y, float radius, Rgb colour) override {
    calls.push_back({Op::Circle, {x, y, radius}, colour});
  }
  void SetPointer(PointerShape shape) override {
    calls.push_back({Op::Pointer, {}, {}, {}, shape});
    pointer = shape;
  }

  std::vector<Call> Only(Op op) const {
    std::vector<Call> out;
    for (const Call& call : calls)
      if (call.op == op) out.push_back(call);
    return out;
  }

  std::vector<Call> calls;
  PointerShape pointer = PointerShape::Crosshair;
};

}  // namespace mirelka::fakes
