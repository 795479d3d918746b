#include "explorer/readout_speech.h"

namespace mirelka {

SpeechPhrases PhrasesIn(const std::function<std::string(Text)>& translate) {
  const auto in = [&](Text text) { return translate ? translate(text) : std::string(text.original); };
  return {in(MIRELKA_TEXT("Speech", "x %1、y %2")), in(MIRELKA_TEXT("Speech", "r %1、θ %2 π")),
          in(MIRELKA_TEXT("Speech", "左辺 %1、右辺 %2")), in(MIRELKA_TEXT("Speech", "左辺 %1、右辺 %2、曲線上")),
          in(MIRELKA_TEXT("Speech", "%1。%2"))};
}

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

ReadoutSpeech SpeakReadouts(const PointerReadout& readout, CurveKind kind, std::string_view sign,
                            const SpeechPhrases& phrases) {
  const auto& at = readout.positionTexts;
  ReadoutSpeech speech;
  speech.frames[0] = Fill(phrases.cartesian, at[0], at[1]);
  speech.frames[1] = Fill(phrases.polar, at[2], at[3]);
  speech.frames[2] = Fill(phrases.polar, at[4], at[5]);
  // Hunting r = 4 cos θ, the learner needs r and θ; the frames stay unfocusable.
  const std::string& position = speech.frames[kind == CurveKind::Polar ? 1 : 0];
  // Values not yet read for the curve go unsaid.
  if (readout.leftText.empty() && readout.rightText.empty()) {
    speech.graph = position;
    return speech;
  }
  speech.frames[3] = Fill(readout.onCurve != 0 ? phrases.sidesOnCurve : phrases.sides,
                          std::string(sign) + readout.leftText, readout.rightText);
  speech.graph = Fill(phrases.graph, position, speech.frames[3]);
  return speech;
}

}  // namespace mirelka
