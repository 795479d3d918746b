#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "curves/translatable.h"
#include "explorer/form.h"

namespace mirelka {

// The phrases a reading is made of, %1 and %2 standing for the readouts' texts,
// in the learner's language.
struct SpeechPhrases {
  std::string cartesian;
  std::string polar;
  std::string sides;
  std::string sidesOnCurve;
  // The position, then the sides: what the graph says at each step.
  std::string graph;
};

// The phrases through `translate`; without it, the Japanese originals.
SpeechPhrases PhrasesIn(const std::function<std::string(Text)>& translate = {});

// What a screen reader says of the readouts: one text per readout frame, in
// the order of readoutFrames, and on the graph, which has the focus while the
// keyboard explores, the position in the curve's own coordinates and the
// values together.
struct ReadoutSpeech {
  std::array<std::string, readoutFrameCount> frames;
  std::string graph;
  friend bool operator==(const ReadoutSpeech&, const ReadoutSpeech&) = default;
};

// The readout as the window shows it, for a curve of `kind`; `sign` is what
// stands before the left value.
ReadoutSpeech SpeakReadouts(const PointerReadout& readout, CurveKind kind, std::string_view sign,
                            const SpeechPhrases& phrases);

// `phrase` with %1 and %2 replaced, wherever they stand in it.
std::string Fill(std::string_view phrase, std::string_view first, std::string_view second = {});

}  // namespace mirelka
