#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "explorer/explorer_aids.h"
#include "explorer/explorer_window.h"
#include "explorer/form.h"
#include "explorer/readout_speech.h"
#include "explorer/window_texts.h"
#include "graph/graph_surface.h"

namespace mirelka {

using Clock = std::function<std::chrono::steady_clock::time_point()>;

// What the window shows while the closeness tone is on.
inline constexpr Text toneOnSign = MIRELKA_TEXT("Explorer", "♪ 近さの音オン");

// The behaviour of the main window: its state and its answers to start-up, curve
// selection, pointer moves and presses over the graph, the keyboard's probe and
// exit. It decides all the window shows, sounds and says.
class ExplorerController final : public PointerListener {
 public:
  ExplorerController(ExplorerWindow& window, GraphSurface& surface, ExplorerAids& aids,
                     WindowTexts texts = desktopTexts, Clock clock = std::chrono::steady_clock::now)
      : window_(window), surface_(surface), aids_(aids), texts_(texts), clock_(std::move(clock)) {}

  void Load();
  void FuncOptionClick(std::int16_t index);
  void PointerMove(const PointerEvent& event) override;
  // A mouse marks where it presses; a finger, and a pen that never hovers,
  // move the probe above the fingertip and mark as they lift on the curve.
  void PointerPress(const PointerEvent& event) override;
  void PointerRelease(const PointerEvent& event) override;
  void PointerCancel(const PointerEvent& event) override;
  void KeyPress(GraphKey key, bool shift) override;
  void FocusChanged(GraphFocus focus) override;
  // The probe steps one shown pixel, so it keeps its place among the new ones.
  void GraphResized(int across) override;
  void Command1Click();
  void HelpRequested();
  // One of the buttons that stand in for the graph's keys on a touch screen.
  void GraphButtonClick(int index);
  // Ctrl+S, Ctrl+C and Ctrl+P: the graph as a picture, saved, copied or printed.
  void PictureRequested(GraphPicture how);
  // The sound stopped under the tone, as when a tablet hands its audio to a
  // call: the tone goes off, its sign with it, and a screen reader hears why.
  void ToneLost();
  // The sound has begun to run: a find made on the curve before it could (a
  // finger lands before the lift that lets a browser start it) chimes now, if
  // the probe or the pointer is still there.
  void SoundStarted();
  // Traces the selected curve over what the graph shows.
  void DrawFunctionGraph();

  // What the graph reads out where the keyboard reaches it: the readouts at the
  // probe, wherever the mouse has left the readouts since.
  std::string ProbeSpeech() const;
  // The window's own words for its help and its password setting's notice.
  const WindowTexts& texts() const { return texts_; }

  std::int16_t curveIndex() const { return curveIndex_; }
  std::int16_t onCurve() const { return onCurve_; }
  std::int16_t chimePlayed() const { return chimePlayed_; }
  bool toneOn() const { return toneOn_; }
  Rgb markColor() const { return markColor_; }
  Rgb curveColor() const { return curveColor_; }
  Rgb hitColor() const { return hitColor_; }
  Rgb missColor() const { return missColor_; }

  // Pointer moves tick at most this often; every probe step ticks.
  static constexpr auto tickSpacing = std::chrono::milliseconds(1000 / 12);
  // How far above the fingertip the probe stands, in logical pixels: clear of
  // a fingertip's width on a tablet.
  static constexpr int fingerLift = 48;

 private:
  void InitColors();
  void ShowEquationSides();
  void Read(const PointerEvent& event, bool paced);
  void EvaluateAtPointer(const PointerReadout& readout);
  bool Mark(const PointerEvent& event);
  bool AsFinger(const PointerEvent& event) const;
  bool FingerAt(const PointerEvent& event);
  bool OverDrawingArea(double column, double row) const;
  void ToggleTone();
  void Tick(int step, bool probe);
  std::string_view Sign() const;
  ReadoutSpeech Speech(const PointerReadout& readout) const;
  void Describe();
  void ReadAtProbe();
  void ShowProbe(bool shown);
  PointerEvent ProbeEvent(int buttons) const;

  ExplorerWindow& window_;
  GraphSurface& surface_;
  ExplorerAids& aids_;
  WindowTexts texts_;
  Clock clock_;

  std::int16_t curveIndex_ = 0;
  std::int16_t onCurve_ = 0;
  std::int16_t chimePlayed_ = 0;
  bool toneOn_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastTick_;
  std::optional<std::chrono::steady_clock::time_point> lastChime_;
  Rgb markColor_;
  Rgb curveColor_;
  Rgb hitColor_;
  Rgb missColor_;

  SpeechPhrases phrases_;
  PointerReadout shown_;  // what the readouts show, for a screen reader
  int graphPixels_ = graphPixels;  // the drawing area's pixels across, as shown
  // The probe's logical pixel in the drawing area; shown while the keyboard explores.
  int probeX_ = 0, probeY_ = 0;
  bool probeShown_ = false;
  bool spoken_ = false;  // a probe readout was said since the mouse last moved
  std::optional<int> finger_;  // the one finger or pen that moves the probe, while it is down
  bool fingerInside_ = false;  // whether its probe is on the drawing area
  bool penHovers_ = false;     // a pen that reports hovering points as the mouse does
};

}  // namespace mirelka
