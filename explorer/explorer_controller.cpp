#include "explorer/explorer_controller.h"

#include "curves/curve_tracing.h"
#include "curves/translatable.h"
#include "explorer/closeness.h"
#include "graph/graph_view.h"

namespace mirelka {

void ExplorerController::Load() {
  InitColors();
  InitCurveTables();
  curveIndex_ = 0;
  ShowEquationSides();
  GraphView(surface_, curveColor_).DrawAxes(curveIndex_);
}

void ExplorerController::InitColors() {
  markColor_ = {255, 0, 0};
  curveColor_ = {0, 0, 250};
  hitColor_ = {255, 255, 0};
  missColor_ = {120, 200, 120};
}

void ExplorerController::InitCurveTables() {
  for (std::int16_t i = 0; i < curveCount; ++i) {
    axisExtent_[i] = curve(i).axisExtent;
    hitTolerance_[i] = curve(i).hitTolerance;
  }
}

void ExplorerController::ShowEquationSides() {
  const auto [left, right] = EquationSides(curveIndex_);
  window_.SetLabelText(FuncSymbol(0), left);
  window_.SetLabelText(FuncSymbol(1), right);
}

void ExplorerController::FuncOptionClick(std::int16_t index) {
  // A click on the curve already chosen keeps the learner's marks and the traced curve.
  if (index < 0 || index >= curveCount || index == curveIndex_) return;
  curveIndex_ = index;
  window_.SetLabelText(TextLabel::PlusMinus, curve(index).twoSided ? "±" : "");
  ShowEquationSides();
  GraphView(surface_, curveColor_).DrawAxes(curveIndex_);
}

void ExplorerController::PointerMove(const PointerEvent& event) {
  const PointerReadout readout = ReadPointer(curveIndex_, event.x, event.y);
  for (int i = 0; i < 6; ++i) window_.SetLabelText(Position1(i), readout.positionTexts[i]);
  EvaluateAtPointer(readout);
  if (toneOn_ && onCurve_ == 0) window_.PlayTick(ClosenessStep(curveIndex_, readout.L, readout.R), event.probe);
}

// Off at start, so the program is as designed until a learner asks for the tone.
void ExplorerController::ToggleTone() {
  if (!toneOn_ && !window_.OfferTone()) {
    window_.Announce(MIRELKA_TEXT("Explorer", "音を鳴らせないため、近さの音は使えません"));
    return;
  }
  toneOn_ = !toneOn_;
  window_.Announce(toneOn_ ? MIRELKA_TEXT("Explorer", "近さの音オン") : MIRELKA_TEXT("Explorer", "近さの音オフ"));
}

void ExplorerController::EvaluateAtPointer(const PointerReadout& readout) {
  onCurve_ = readout.onCurve;
  if (onCurve_ != 0) {
    window_.SetValueColor(0, hitColor_);
    window_.SetValueColor(1, hitColor_);
    surface_.SetPointer(PointerShape::Pencil);
    if (chimePlayed_ == 0) {
      window_.PlayChime();
      chimePlayed_ = 1;
    }
  } else {
    window_.SetValueColor(0, missColor_);
    window_.SetValueColor(1, missColor_);
    surface_.SetPointer(PointerShape::Crosshair);
    chimePlayed_ = 0;
  }
  window_.SetLabelText(ExValue(0), readout.leftText);
  window_.SetLabelText(ExValue(1), readout.rightText);
}

// A red disc says "on the curve", so a press marks only where its own position
// is on it: a key press at the probe is not judged by where the mouse last was.
void ExplorerController::PointerPress(const PointerEvent& event) {
  if (ReadPointer(curveIndex_, event.x, event.y).onCurve == 0) return;
  surface_.SetFillColor(markColor_);
  surface_.SetFillStyle(FillStyle::Solid);
  const float radius = static_cast<float>(axisExtent_[curveIndex_] / 100.0);
  surface_.Circle(event.x, event.y, radius, markColor_);
}

void ExplorerController::Command1Click() { window_.EndProgram(); }

void ExplorerController::DrawFunctionGraph() {
  GraphView view(surface_, curveColor_);
  mirelka::DrawFunctionGraph(curveIndex_, axisExtent_[curveIndex_], view);
}

}  // namespace mirelka
