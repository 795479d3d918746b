#include "explorer/explorer_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "curves/curve_tracing.h"
#include "curves/translatable.h"
#include "explorer/closeness.h"
#include "explorer/form.h"
#include "explorer/help_text.h"
#include "graph/graph_view.h"

namespace mirelka {

void ExplorerController::Load() {
  InitColors();
  InitCurveTables();
  curveIndex_ = 0;
  ShowEquationSides();
  GraphView(surface_, curveColor_).DrawAxes(curveIndex_);
  phrases_ = PhrasesIn([this](Text text) { return aids_.Translated(text); });
  shown_.positionTexts.fill("0.0");
  shown_.leftText = shown_.rightText = "0.0";
  probeX_ = probeY_ = graphPixels_ / 2;
  Describe();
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
  window_.SetLabelText(TextLabel::PlusMinus, Sign());
  ShowEquationSides();
  GraphView(surface_, curveColor_).DrawAxes(curveIndex_);
  // The old curve's values are nothing to the new one until the pointer is read again.
  shown_.leftText.clear();
  shown_.rightText.clear();
  window_.SetLabelText(ExValue(0), "");
  window_.SetLabelText(ExValue(1), "");
  Describe();
}

void ExplorerController::PointerMove(const PointerEvent& event) {
  if (!event.probe) {
    ShowProbe(false);
    if (std::exchange(spoken_, false)) aids_.Hush();
  }
  const PointerReadout readout = ReadPointer(curveIndex_, event.x, event.y);
  for (int i = 0; i < 6; ++i) window_.SetLabelText(Position1(i), readout.positionTexts[i]);
  EvaluateAtPointer(readout);
  shown_ = readout;
  Describe();
  if (toneOn_ && onCurve_ == 0) Tick(ClosenessStep(curveIndex_, readout.L, readout.R), event.probe);
}

// Pointer moves come far faster than ticks can be told apart; each probe step
// is one. The chime of the curve just left rings out first.
void ExplorerController::Tick(int step, bool probe) {
  const auto now = clock_();
  if (lastChime_ && now - *lastChime_ < aids_.ChimeLength()) return;
  if (!probe && lastTick_ && now - *lastTick_ < tickSpacing) return;
  lastTick_ = now;
  aids_.PlayTick(step);
}

// Off at start, so the program is as designed until a learner asks for the tone.
void ExplorerController::ToggleTone() {
  if (!toneOn_ && !aids_.ToneAvailable()) {
    aids_.Say(aids_.Translated(MIRELKA_TEXT("Explorer", "音を鳴らせないため、近さの音は使えません")));
    return;
  }
  toneOn_ = !toneOn_;
  window_.SetLabelText(TextLabel::ToneState, toneOn_ ? aids_.Translated(toneOnSign) : "");
  aids_.Say(aids_.Translated(toneOn_ ? MIRELKA_TEXT("Explorer", "近さの音オン") : MIRELKA_TEXT("Explorer", "近さの音オフ")));
}

void ExplorerController::ToneLost() {
  if (!toneOn_) return;
  toneOn_ = false;
  window_.SetLabelText(TextLabel::ToneState, "");
  aids_.Say(aids_.Translated(MIRELKA_TEXT("Explorer", "音が止まったため、近さの音をオフにしました")));
}

void ExplorerController::EvaluateAtPointer(const PointerReadout& readout) {
  onCurve_ = readout.onCurve;
  if (onCurve_ != 0) {
    window_.SetValueColor(0, hitColor_);
    window_.SetValueColor(1, hitColor_);
    surface_.SetPointer(PointerShape::Pencil);
    if (chimePlayed_ == 0) {
      window_.PlayChime();
      lastChime_ = clock_();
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

// What stands before the left value: the roses compare it with and without its sign.
std::string_view ExplorerController::Sign() const { return curve(curveIndex_).twoSided ? "±" : ""; }

ReadoutSpeech ExplorerController::Speech() const { return SpeakReadouts(shown_, Sign(), phrases_); }

std::string ExplorerController::ProbeSpeech() const {
  const PointerEvent probe = ProbeEvent(0);
  return SpeakReadouts(ReadPointer(curveIndex_, probe.x, probe.y), Sign(), phrases_).graph;
}

void ExplorerController::Describe() {
  aids_.DescribeReadouts(Speech());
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

// The probe's pixel, as a pointer over it would report it.
PointerEvent ExplorerController::ProbeEvent(int buttons) const {
  const UserScale view = ViewScale(curveIndex_);
  const double x = view.left + static_cast<double>(probeX_) / graphPixels_ * view.width;
  const double y = view.top + static_cast<double>(probeY_) / graphPixels_ * view.height;
  return {buttons, 0, static_cast<float>(x), static_cast<float>(y), true};
}

void ExplorerController::ShowProbe(bool shown) {
  if (shown == probeShown_) return;
  probeShown_ = shown;
  aids_.ShowProbe(shown, probeX_, probeY_);
}

// The readouts at the probe, and what a screen reader says of them.
void ExplorerController::ReadAtProbe() {
  PointerMove(ProbeEvent(0));
  aids_.Say(Speech().graph);
  spoken_ = true;
}

void ExplorerController::KeyPress(GraphKey key, bool shift) {
  if (key == GraphKey::Tone) return ToggleTone();
  // A key that brings the probe back reads out where it is before anything else.
  if (!probeShown_) {
    ShowProbe(true);
    if (key == GraphKey::Press) return ReadAtProbe();
  }
  const int step = shift ? 10 : 1;
  switch (key) {
    case GraphKey::Left: probeX_ -= step; break;
    case GraphKey::Right: probeX_ += step; break;
    case GraphKey::Up: probeY_ -= step; break;
    case GraphKey::Down: probeY_ += step; break;
    case GraphKey::Home: {
      const UserScale view = ViewScale(curveIndex_);
      probeX_ = static_cast<int>(std::lround(-view.left / view.width * graphPixels_));
      probeY_ = static_cast<int>(std::lround(-view.top / view.height * graphPixels_));
      break;
    }
    case GraphKey::Press: return PointerPress(ProbeEvent(button::left));
    case GraphKey::Tone: return;
  }
  probeX_ = std::clamp(probeX_, 0, graphPixels_ - 1);
  probeY_ = std::clamp(probeY_, 0, graphPixels_ - 1);
  aids_.ShowProbe(true, probeX_, probeY_);
  ReadAtProbe();
}

// The graph's own focus ends what the probe said. Reached by the keyboard, it
// reads the probe's place rather than what the mouse left; a click hides the probe.
void ExplorerController::FocusChanged(GraphFocus focus) {
  aids_.Hush();
  spoken_ = false;
  if (focus == GraphFocus::ByKeyboard) {
    ShowProbe(true);
    PointerMove(ProbeEvent(0));
  } else if (focus == GraphFocus::ByMouse) {
    ShowProbe(false);
  }
}

void ExplorerController::GraphResized(int across) {
  if (across <= 0 || across == graphPixels_) return;
  const auto kept = [&](int pixel) {
    return std::clamp(static_cast<int>(std::lround(static_cast<double>(pixel) * across / graphPixels_)), 0, across - 1);
  };
  probeX_ = kept(probeX_);
  probeY_ = kept(probeY_);
  graphPixels_ = across;
  if (probeShown_) aids_.ShowProbe(true, probeX_, probeY_);
}

void ExplorerController::Command1Click() { window_.EndProgram(); }

void ExplorerController::HelpRequested() { aids_.ShowHelp(helpTitle, helpMessage); }

void ExplorerController::DrawFunctionGraph() {
  GraphView view(surface_, curveColor_);
  mirelka::DrawFunctionGraph(curveIndex_, axisExtent_[curveIndex_], view);
}

}  // namespace mirelka
