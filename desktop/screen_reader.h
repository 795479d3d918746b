#pragma once

#include <QAccessible>
#include <QString>
#include <array>

#include "explorer/readout_speech.h"

class QGroupBox;

namespace mirelka {

class GraphBox;

// What a screen reader hears of the window through AT-SPI: the graph as a
// chart, its readouts as descriptions, and what is said while the keyboard
// explores as a new focused child of the graph for each utterance.
class ScreenReader final : private QAccessible::ActivationObserver {
 public:
  // Makes every graph box a chart to screen readers, and every label in a
  // frame its text alone; call before the first box exists.
  static void InstallFactory();

  // `frames` are the readout frames, in the order of readoutFrames.
  ScreenReader(GraphBox& graph, const std::array<QGroupBox*, readoutFrameCount>& frames);
  ~ScreenReader() override;
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Said at once while the graph has the focus.
  void Say(const QString& text);
  // The children that said something are gone.
  void Hush();
  void Describe(const ReadoutSpeech& speech);

 private:
  void accessibilityActiveChanged(bool active) override;
  void ApplyDescriptions();

  GraphBox& graph_;
  std::array<QGroupBox*, readoutFrameCount> frames_;
  ReadoutSpeech speech_;
  bool active_ = QAccessible::isActive();
};

}  // namespace mirelka
