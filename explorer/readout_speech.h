#pragma once

#include <array>
#include <string>

#include "curves/translatable.h"
#include "explorer/explorer_window.h"

namespace mirelka {

// The phrases a reading is made of, %1 and %2 standing for the readouts'
// texts: the Japanese originals, which the window replaces with their
// translations.
struct SpeechPhrases {
  std::string cartesian = MIRELKA_TEXT("Speech", "x %1、y %2");
  std::string polar = MIRELKA_TEXT("Speech", "r %1、θ %2 π");
  std::string sides = MIRELKA_TEXT("Speech", "左辺 %1、右辺 %2");
  std::string sidesOnCurve = MIRELKA_TEXT("Speech", "左辺 %1、右辺 %2、曲線上");
  // The position, then the sides: what the graph says at each step.
  std::string graph = MIRELKA_TEXT("Speech", "%1。%2");
};

// What a screen reader says of the readouts: one text per readout frame
// (直交座標, 極座標１, 極座標２, 式の値), and on the graph, which has the focus
// while the keyboard explores, the position and the values together.
struct ReadoutSpeech {
  std::array<std::string, 4> frames;
  std::string graph;
};

// `texts` are the labels' texts as the window shows them, by TextLabel.
ReadoutSpeech SpeakReadouts(const std::array<std::string, labelCount>& texts, bool onCurve,
                            const SpeechPhrases& phrases = {});

// `phrase` with %1 and %2 replaced, wherever they stand in it.
std::string Fill(std::string_view phrase, std::string_view first, std::string_view second = {});

}  // namespace mirelka
