#pragma once

#include <array>
#include <cstdint>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "explorer/explorer_window.h"
#include "graph/graph_surface.h"

namespace mirelka {

// The behaviour of the main window: its state and its answers to start-up, curve
// selection, pointer moves and presses over the graph, and exit.
class ExplorerController final : public PointerListener {
 public:
  ExplorerController(ExplorerWindow& window, GraphSurface& surface) : window_(window), surface_(surface) {}

  void Load();
  void FuncOptionClick(std::int16_t index);
  void PointerMove(const PointerEvent& event) override;
  void PointerPress(const PointerEvent& event) override;
  void ToggleTone() override;
  void Command1Click();
  // Traces the selected curve over what the graph shows.
  void DrawFunctionGraph();

  std::int16_t curveIndex() const { return curveIndex_; }
  std::int16_t onCurve() const { return onCurve_; }
  std::int16_t chimePlayed() const { return chimePlayed_; }
  bool toneOn() const { return toneOn_; }
  Rgb markColor() const { return markColor_; }
  Rgb curveColor() const { return curveColor_; }
  Rgb hitColor() const { return hitColor_; }
  Rgb missColor() const { return missColor_; }

 private:
  void InitColors();
  void InitCurveTables();
  void ShowEquationSides();
  void EvaluateAtPointer(const PointerReadout& readout);

  ExplorerWindow& window_;
  GraphSurface& surface_;

  std::int16_t curveIndex_ = 0;
  std::array<std::int16_t, curveCount> axisExtent_{};
  std::array<double, curveCount> hitTolerance_{};
  std::int16_t onCurve_ = 0;
  std::int16_t chimePlayed_ = 0;
  bool toneOn_ = false;
  Rgb markColor_;
  Rgb curveColor_;
  Rgb hitColor_;
  Rgb missColor_;
};

}  // namespace mirelka
