#include "explorer/widest_readouts.h"

#include "curves/curve_catalogue.h"

namespace mirelka {

// The views reach ±8.8 on each axis (extent 8), so r reaches 12.45 at their
// corners; 9 x2 - 4 y2 runs from -309.76 to 696.96 there and 4 x to ±35.20.
// Angles are below 2π.
std::vector<std::string> WidestTexts(TextLabel label) {
  switch (label) {
    case TextLabel::Position0:
    case TextLabel::Position1: return {"-0.00"};
    case TextLabel::Position2: return {"00.00"};
    case TextLabel::Position3:
    case TextLabel::Position5: return {"0.00"};
    case TextLabel::Position4: return {"-00.00"};
    case TextLabel::ExValue0: return {"-000.00"};
    case TextLabel::ExValue1: return {"-00.00"};
    case TextLabel::PlusMinus: return {"±"};
    case TextLabel::ToneState: return {};
    case TextLabel::FuncSymbol0:
    case TextLabel::FuncSymbol1: {
      std::vector<std::string> sides;
      for (int i = 0; i < curveCount; ++i) {
        const auto [left, right] = EquationSides(i);
        sides.emplace_back(label == TextLabel::FuncSymbol0 ? left : right);
      }
      return sides;
    }
  }
  return {};
}

}  // namespace mirelka
