#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "explorer/readout_speech.h"
#include "explorer/widest_readouts.h"

namespace mirelka {
namespace {

struct Shape {
  int digits = 0;
  bool minus = false;
  friend bool operator==(const Shape&, const Shape&) = default;
};

Shape ShapeOf(const std::string& text) {
  return {static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })),
          text.starts_with('-')};
}

// Every text a number label is given, over the edges of every curve's view at
// the graph's resolution and a grid inside it, has no more digits than its
// widest form, and a minus only where that has one; and the widest form is met.
TEST(WidestTexts, CoverEveryNumberOverEveryViewAndNoMore) {
  constexpr std::array numbers{TextLabel::Position0, TextLabel::Position1, TextLabel::Position2,
                               TextLabel::Position3, TextLabel::Position4, TextLabel::Position5,
                               TextLabel::ExValue0,  TextLabel::ExValue1};
  std::array<Shape, numbers.size()> widest{}, met{};
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const auto texts = WidestTexts(numbers[k]);
    ASSERT_EQ(texts.size(), 1u);
    widest[k] = ShapeOf(texts[0]);
  }
  const auto check = [&](int index, float x, float y) {
    const PointerReadout readout = ReadPointer(index, x, y);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      const std::string& text = k < 6 ? readout.positionTexts[k] : k == 6 ? readout.leftText : readout.rightText;
      const Shape shape = ShapeOf(text);
      ASSERT_LE(shape.digits, widest[k].digits) << "label " << k << " curve " << index << ": " << text;
      ASSERT_TRUE(!shape.minus || widest[k].minus) << "label " << k << " curve " << index << ": " << text;
      met[k].digits = std::max(met[k].digits, shape.digits);
      met[k].minus = met[k].minus || shape.minus;
    }
  };
  constexpr int pixels = 430;
  for (int index = 0; index < curveCount; ++index) {
    const double half = 1.1 * curve(index).axisExtent;
    const auto at = [&](int pixel) { return static_cast<float>(-half + 2 * half * pixel / pixels); };
    for (int p = 0; p <= pixels; ++p)
      for (const int edge : {0, pixels}) {
        check(index, at(p), at(edge));
        check(index, at(edge), at(p));
      }
    for (int i = 0; i <= pixels; i += 10)
      for (int j = 0; j <= pixels; j += 10) check(index, at(i), at(j));
  }
  for (std::size_t k = 0; k < numbers.size(); ++k) EXPECT_EQ(met[k], widest[k]) << "label " << k << " is wider than needed";
}

TEST(WidestTexts, SideLabelsTakeEveryCurvesSides) {
  const auto left = WidestTexts(TextLabel::FuncSymbol0), right = WidestTexts(TextLabel::FuncSymbol1);
  ASSERT_EQ(left.size(), static_cast<std::size_t>(curveCount));
  EXPECT_EQ(left[9], "r cos (θ-π/3 ) ");
  EXPECT_EQ(right[12], "sin 4/3θ");
}

TEST(SpeakReadouts, SaysEachFramesPairAndTheGraphsWholeInJapanese) {
  const PointerReadout at = ReadPointer(0, 0.6f, -0.8f);
  const ReadoutSpeech on = SpeakReadouts(at, CurveKind::Cartesian, "", PhrasesIn());
  EXPECT_EQ(on.frames[0], "x 0.60、y 0.80");
  EXPECT_EQ(on.frames[1], "r 1.00、θ 0.30 π");
  EXPECT_EQ(on.frames[2], "r -1.00、θ 1.30 π");
  EXPECT_EQ(on.frames[3], "左辺 1.00、右辺 1.00、曲線上");
  EXPECT_EQ(on.graph, "x 0.60、y 0.80。左辺 1.00、右辺 1.00、曲線上");
  EXPECT_EQ(SpeakReadouts(ReadPointer(0, -1, -1), CurveKind::Cartesian, "", PhrasesIn()).frames[3], "左辺 2.00、右辺 1.00");
}

// A polar curve's equation is in r and θ: the graph says the position in them.
TEST(SpeakReadouts, TheGraphSaysAPolarCurvesPositionInRAndTheta) {
  const PointerReadout at = ReadPointer(7, 2.0f, -2.0f);  // r = 4 cos θ at r 2.83, θ 0.25 π
  const ReadoutSpeech speech = SpeakReadouts(at, CurveKind::Polar, "", PhrasesIn());
  EXPECT_EQ(speech.frames[0], "x 2.00、y 2.00");
  EXPECT_EQ(speech.graph, "r 2.83、θ 0.25 π。左辺 2.83、右辺 2.83、曲線上");
  PointerReadout unread = at;
  unread.leftText.clear();
  unread.rightText.clear();
  EXPECT_EQ(SpeakReadouts(unread, CurveKind::Polar, "", PhrasesIn()).graph, "r 2.83、θ 0.25 π");
  EXPECT_EQ(SpeakReadouts(unread, CurveKind::Cartesian, "", PhrasesIn()).graph, "x 2.00、y 2.00");
}

TEST(SpeakReadouts, PutsTheRosesSignBeforeTheLeftValue) {
  const PointerReadout at = ReadPointer(11, 0.5f, 0.0f);
  EXPECT_EQ(SpeakReadouts(at, CurveKind::Polar, "±", PhrasesIn()).frames[3], "左辺 ±0.50、右辺 0.00");
}

// A translation may put the numbers in another order, or leave one out.
TEST(SpeakReadouts, FillsTranslatedPhrasesWhereverTheirNumbersStand) {
  SpeechPhrases phrases = PhrasesIn([](Text text) { return "[" + std::string(text.context) + "]"; });
  EXPECT_EQ(phrases.polar, "[Speech]") << "every phrase goes through the translation";
  phrases.cartesian = "y %2 and x %1";
  phrases.sides = "right %2, left %1 (%3%)";
  phrases.graph = "%2";
  const ReadoutSpeech speech = SpeakReadouts(ReadPointer(0, 0.6f, -1.2f), CurveKind::Cartesian, "", phrases);
  EXPECT_EQ(speech.frames[0], "y 1.20 and x 0.60");
  EXPECT_EQ(speech.frames[3], "right 1.00, left 1.80 (%3%)");
  EXPECT_EQ(speech.graph, "right 1.00, left 1.80 (%3%)");
  EXPECT_EQ(Fill("%1%2%", "%2", "x"), "%2x%") << "a filled-in text is not filled again";
}

}  // namespace
}  // namespace mirelka
