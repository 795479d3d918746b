#pragma once

#include <array>
#include <string>

#include "explorer/explorer_window.h"

namespace mirelka {

// What a screen reader says of the readouts: one pair per readout frame
// (直交座標, 極座標１, 極座標２, 式の値), and on the graph, which has the focus
// while the keyboard explores, the position and the values together.
struct ReadoutSpeech {
  std::array<std::string, 4> frames;
  std::string graph;
};

// `texts` are the labels' texts as the window shows them, by TextLabel.
ReadoutSpeech SpeakReadouts(const std::array<std::string, labelCount>& texts, bool onCurve);

}  // namespace mirelka
