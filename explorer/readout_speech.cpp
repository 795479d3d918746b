#include "explorer/readout_speech.h"

namespace mirelka {

ReadoutSpeech SpeakReadouts(const std::array<std::string, labelCount>& texts, bool onCurve) {
  const auto text = [&](TextLabel label) -> const std::string& { return texts[static_cast<int>(label)]; };
  ReadoutSpeech speech;
  speech.frames[0] = "x " + text(Position1(0)) + ", y " + text(Position1(1));
  speech.frames[1] = "r " + text(Position1(2)) + ", θ " + text(Position1(3)) + " π";
  speech.frames[2] = "r " + text(Position1(4)) + ", θ " + text(Position1(5)) + " π";
  speech.frames[3] = "left side " + text(TextLabel::PlusMinus) + text(ExValue(0)) + ", right side " + text(ExValue(1));
  if (onCurve) speech.frames[3] += ", on the curve";
  speech.graph = speech.frames[0] + "; " + speech.frames[3];
  return speech;
}

}  // namespace mirelka
