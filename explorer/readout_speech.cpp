#include "explorer/readout_speech.h"

namespace mirelka {

std::string Fill(std::string_view phrase, std::string_view first, std::string_view second) {
  std::string filled;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    if (phrase[i] == '%' && i + 1 < phrase.size() && (phrase[i + 1] == '1' || phrase[i + 1] == '2')) {
      filled += phrase[++i] == '1' ? first : second;
      continue;
    }
    filled += phrase[i];
  }
  return filled;
}

ReadoutSpeech SpeakReadouts(const std::array<std::string, labelCount>& texts, bool onCurve,
                            const SpeechPhrases& phrases) {
  const auto text = [&](TextLabel label) -> const std::string& { return texts[static_cast<int>(label)]; };
  ReadoutSpeech speech;
  speech.frames[0] = Fill(phrases.cartesian, text(Position1(0)), text(Position1(1)));
  speech.frames[1] = Fill(phrases.polar, text(Position1(2)), text(Position1(3)));
  speech.frames[2] = Fill(phrases.polar, text(Position1(4)), text(Position1(5)));
  speech.frames[3] = Fill(onCurve ? phrases.sidesOnCurve : phrases.sides,
                          text(TextLabel::PlusMinus) + text(ExValue(0)), text(ExValue(1)));
  speech.graph = Fill(phrases.graph, speech.frames[0], speech.frames[3]);
  return speech;
}

}  // namespace mirelka
