#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "curves/translatable.h"
#include "explorer/graph_picture.h"
#include "explorer/readout_speech.h"

namespace mirelka {

// What the explorer needs of a front-end beyond the window's labels: the
// learner's language, a screen reader's voice, the closeness tone's ticks and
// the keyboard's probe. The explorer decides when each is used.
class ExplorerAids {
 public:
  virtual ~ExplorerAids() = default;
  // A text in the learner's language.
  virtual std::string Translated(Text text) = 0;
  // Says a text through the screen reader now, cutting short what it said before.
  virtual void Say(std::string_view utf8) = 0;
  // Ends what was said, as the mouse takes over or the graph's focus changes.
  virtual void Hush() = 0;
  // What a screen reader reads of the readouts when it asks.
  virtual void DescribeReadouts(const ReadoutSpeech& speech) = 0;
  // Whether the closeness tone's ticks can sound.
  virtual bool ToneAvailable() = 0;
  // Starts the tick of a closeness step, 1 (far) to closenessSteps (near), cutting short the last.
  virtual void PlayTick(int step) = 0;
  // How long the chime rings, or 0 while that is not known.
  virtual std::chrono::milliseconds ChimeLength() = 0;
  // The probe's mark at a logical pixel of the drawing area, or none.
  virtual void ShowProbe(bool shown, int x, int y) = 0;
  // A window of help that the learner closes; the front-end's version stands for %1.
  virtual void ShowHelp(Text title, Text message) = 0;
  // Hands on the graph's drawing as it is kept, in its pixels: the axes, the
  // marks and the trace, never the probe or the focus frame. Saved as a PNG
  // under a name the learner chooses from `fileName`, copied, or printed,
  // `title` over the dialogue; what went wrong, or the empty text when it went
  // or the learner cancelled.
  virtual std::string KeepPicture(GraphPicture how, Text title, std::string_view fileName) = 0;
};

}  // namespace mirelka
