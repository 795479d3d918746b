#pragma once

#include <string>
#include <string_view>

#include "curves/pointer_readout.h"
#include "curves/translatable.h"
#include "graph/graph_surface.h"

namespace mirelka {

// The labels whose text the explorer sets, named as the window names them.
enum class TextLabel {
  FuncSymbol0, FuncSymbol1,
  PlusMinus,
  Position0, Position1, Position2, Position3, Position4, Position5,
  ExValue0, ExValue1,
  ToneState,  // whether the closeness tone is on, for those who see it
};
inline constexpr int labelCount = static_cast<int>(TextLabel::ToneState) + 1;
// The window's readouts: a label for each of the readout's positions, and the equation's two values.
static_assert(static_cast<int>(TextLabel::Position5) - static_cast<int>(TextLabel::Position0) + 1 == positionCount);
inline constexpr int valueCount = static_cast<int>(TextLabel::ExValue1) - static_cast<int>(TextLabel::ExValue0) + 1;

constexpr TextLabel FuncSymbol(int i) { return static_cast<TextLabel>(static_cast<int>(TextLabel::FuncSymbol0) + i); }
constexpr TextLabel Position(int i) { return static_cast<TextLabel>(static_cast<int>(TextLabel::Position0) + i); }
constexpr TextLabel ExValue(int i) { return static_cast<TextLabel>(static_cast<int>(TextLabel::ExValue0) + i); }

// What the explorer needs of its window besides the graph.
class ExplorerWindow {
 public:
  virtual ~ExplorerWindow() = default;
  virtual void SetLabelText(TextLabel label, std::string_view utf8) = 0;
  // The text colour of exValue(index), index from 0 to valueCount − 1.
  virtual void SetValueColor(int index, Rgb colour) = 0;
  // Starts the chime and returns at once.
  virtual void PlayChime() = 0;
  virtual void Beep() = 0;
  // A modal notice with a title, a message and a button to close it; `detail`,
  // as it is, stands for the message's %1.
  virtual void ShowNotice(Text title, Text message, std::string_view detail) = 0;
  virtual void EndProgram() = 0;
};

}  // namespace mirelka
