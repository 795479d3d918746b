#include "explorer/explorer_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "curves/curve_tracing.h"
#include "curves/translatable.h"
#include "explorer/closeness.h"
#include "explorer/form.h"
#include "explorer/graph_buttons.h"
#include "graph/graph_view.h"

namespace mirelka {

void ExplorerController::Load() {
  InitColors();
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
  for (int i = 0; i < valueCount; ++i) window_.SetLabelText(ExValue(i), "");
  Describe();
}

void ExplorerController::PointerMove(const PointerEvent& event) {
  if (event.kind == PointerKind::Pen && event.button == 0 && finger_ != event.id) penHovers_ = true;
  if (AsFinger(event)) {
    if (finger_ == event.id) FingerAt(event);
    return;
  }
  if (!event.probe && !OverDrawingArea(event.column, event.row)) return;
  if (!event.probe) {
    ShowProbe(false);
    if (std::exchange(spoken_, false)) aids_.Hush();
  }
  Read(event, !event.probe);
}

void ExplorerController::Read(const PointerEvent& event, bool paced) {
  const PointerReadout readout = ReadPointer(curveIndex_, event.x, event.y);
  for (int i = 0; i < positionCount; ++i) window_.SetLabelText(Position(i), readout.positionTexts[i]);
  EvaluateAtPointer(readout);
  shown_ = readout;
  Describe();
  if (toneOn_ && onCurve_ == 0) Tick(ClosenessStep(curveIndex_, readout.L, readout.R), !paced);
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

void ExplorerController::SoundStarted() {
  if (onCurve_ == 0 || chimePlayed_ == 0) return;
  window_.PlayChime();
  lastChime_ = clock_();
}

void ExplorerController::EvaluateAtPointer(const PointerReadout& readout) {
  onCurve_ = readout.onCurve;
  for (int i = 0; i < valueCount; ++i) window_.SetValueColor(i, onCurve_ != 0 ? hitColor_ : missColor_);
  if (onCurve_ != 0) {
    surface_.SetPointer(PointerShape::Pencil);
    if (chimePlayed_ == 0) {
      window_.PlayChime();
      lastChime_ = clock_();
      chimePlayed_ = 1;
    }
  } else {
    surface_.SetPointer(PointerShape::Crosshair);
    chimePlayed_ = 0;
  }
  window_.SetLabelText(ExValue(0), readout.leftText);
  window_.SetLabelText(ExValue(1), readout.rightText);
}

// What stands before the left value: the roses compare it with and without its sign.
std::string_view ExplorerController::Sign() const { return curve(curveIndex_).twoSided ? "±" : ""; }

ReadoutSpeech ExplorerController::Speech(const PointerReadout& readout) const {
  return SpeakReadouts(readout, curve(curveIndex_).kind, Sign(), phrases_);
}

std::string ExplorerController::ProbeSpeech() const {
  const PointerEvent probe = ProbeEvent(0);
  return Speech(ReadPointer(curveIndex_, probe.x, probe.y)).graph;
}

void ExplorerController::Describe() {
  aids_.DescribeReadouts(Speech(shown_));
}

void ExplorerController::PointerPress(const PointerEvent& event) {
  if (!AsFinger(event)) {
    if (event.probe || OverDrawingArea(event.column, event.row)) Mark(event);
    return;
  }
  if (finger_) return;  // a second finger leaves the first its probe
  if (std::exchange(spoken_, false)) aids_.Hush();
  // A finger lands where it likes, not from where the last one lifted: each
  // landing on the curve is a find of its own and chimes.
  chimePlayed_ = 0;
  if (FingerAt(event)) finger_ = event.id;
}

// The mark is made as the finger lifts, so a finger that slid off the curve
// or off the graph takes it back.
void ExplorerController::PointerRelease(const PointerEvent& event) {
  if (finger_ != event.id) return;
  finger_.reset();
  if (fingerInside_) Mark(ProbeEvent(button::left));
}

void ExplorerController::PointerCancel(const PointerEvent& event) {
  if (finger_ == event.id) finger_.reset();
}

bool ExplorerController::AsFinger(const PointerEvent& event) const {
  return event.kind == PointerKind::Touch || (event.kind == PointerKind::Pen && !penHovers_);
}

// A finger hides what it touches, so the probe stands fingerLift pixels above
// it; within twice that of the top edge it stands halfway up, so that the top
// rows are still reached. It reads as the mouse does there, ticking at its
// pace; a finger whose probe would leave the drawing area moves it no more.
bool ExplorerController::FingerAt(const PointerEvent& event) {
  const double row = event.row < 2 * fingerLift ? event.row / 2 : event.row - fingerLift;
  fingerInside_ = OverDrawingArea(event.column, row);
  if (!fingerInside_) return false;  // NaN too
  probeX_ = static_cast<int>(event.column);
  probeY_ = static_cast<int>(row);
  probeShown_ = true;
  aids_.ShowProbe(true, probeX_, probeY_);
  Read(ProbeEvent(0), true);
  return true;
}

// A red disc says "on the curve", so a press marks only where its own position
// is on it: a key press at the probe is not judged by where the mouse last was.
// The probe's pencil would hide the disc with no hand to move it aside, as the
// mouse is moved: it goes until the probe's next step.
bool ExplorerController::Mark(const PointerEvent& event) {
  if (ReadPointer(curveIndex_, event.x, event.y).onCurve == 0) return false;
  surface_.SetFillColor(markColor_);
  surface_.SetFillStyle(FillStyle::Solid);
  const float radius = static_cast<float>(curve(curveIndex_).axisExtent / 100.0);
  surface_.Circle(event.x, event.y, radius, markColor_);
  if (event.probe) surface_.SetPointer(PointerShape::Crosshair);
  return true;
}

// A held button keeps the pointer's moves coming past the drawing area's edge,
// and the frame around it reports them too: places the graph does not show,
// whose values outgrow their boxes. NaN is outside.
bool ExplorerController::OverDrawingArea(double column, double row) const {
  return column >= 0 && column < graphPixels_ && row >= 0 && row < graphPixels_;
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
  aids_.Say(Speech(shown_).graph);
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
    // The disc is seen; it is said to whoever explores by ear.
    case GraphKey::Press:
      if (Mark(ProbeEvent(button::left))) aids_.Say(aids_.Translated(MIRELKA_TEXT("Explorer", "印を付けました")));
      return;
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

// Where the window outlives the session (the page's tab), nothing of the probe stays on it.
void ExplorerController::Command1Click() {
  ShowProbe(false);
  window_.EndProgram();
}

void ExplorerController::HelpRequested() { aids_.ShowHelp(helpTitle, texts_.help); }

void ExplorerController::GraphButtonClick(int index) {
  const auto buttons = GraphButtons();
  if (index < 0 || index >= static_cast<int>(buttons.size())) return;
  if (const auto key = buttons[index].key) return KeyPress(*key, false);
  HelpRequested();
}

void ExplorerController::PictureRequested(GraphPicture how) {
  // Named after the curve, so that a teacher's pictures of several keep apart.
  const int number = curveIndex_ + 1;
  const std::string name = "mirelka-curve-" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png";
  const Text title = how == GraphPicture::Print ? printPictureTitle : savePictureTitle;
  if (const std::string problem = aids_.KeepPicture(how, title, name); !problem.empty())
    window_.ShowNotice(pictureNoticeTitle, pictureNoticeMessage, problem);
}

// A wrong password beeps; a right one would pass in silence for whoever explores by ear.
void ExplorerController::DrawFunctionGraph() {
  GraphView view(surface_, curveColor_);
  mirelka::DrawFunctionGraph(curveIndex_, curve(curveIndex_).axisExtent, view);
  aids_.Say(aids_.Translated(MIRELKA_TEXT("Explorer", "曲線を描きました")));
}

}  // namespace mirelka
