#include "explorer/form.h"

#include <algorithm>
#include <cmath>

namespace mirelka {
namespace {

constexpr int Slot(TextLabel label) { return static_cast<int>(label); }
constexpr int Slot(Parent frame) { return static_cast<int>(frame); }
constexpr Text Fixed(const char* text) { return Untranslated(text); }

using enum Parent;
using enum Kind;
using enum Style;

// "10." to "14." are wider than their labels in the substitute font, so each
// number reaches to its button.
constexpr Control controls[] = {
    {Window, Graph, "GraphBox", {}, 120, 120, 6500, 6500},
    {Window, Frame, "Frame1", {}, 6780, 120, 3315, 5535, Plain, Slot(Frame1)},
    {Frame1, Option, "funcOption0", {}, 600, 240, 1995, 255, Plain, 0},
    {Frame1, Option, "funcOption1", {}, 600, 600, 2055, 255, Plain, 1},
    {Frame1, Option, "funcOption2", {}, 600, 960, 1995, 255, Plain, 2},
    {Frame1, Option, "funcOption3", {}, 600, 1320, 2235, 255, Plain, 3},
    {Frame1, Option, "funcOption4", {}, 600, 1680, 1455, 255, Plain, 4},
    {Frame1, Option, "funcOption5", {}, 600, 2040, 1815, 255, Plain, 5},
    {Frame1, Option, "funcOption6", {}, 600, 2580, 1935, 255, Plain, 6},
    {Frame1, Option, "funcOption7", {}, 600, 2940, 2055, 255, Plain, 7},
    {Frame1, Option, "funcOption8", {}, 600, 3300, 2055, 255, Plain, 8},
    {Frame1, Option, "funcOption9", {}, 600, 3660, 2415, 255, Plain, 9},
    {Frame1, Option, "funcOption10", {}, 600, 4020, 1395, 255, Plain, 10},
    {Frame1, Option, "funcOption11", {}, 600, 4380, 1635, 255, Plain, 11},
    {Frame1, Option, "funcOption12", {}, 600, 4740, 1695, 255, Plain, 12},
    {Frame1, Option, "funcOption13", {}, 600, 5100, 1875, 255, Plain, 13},
    {Frame1, Label, "Label3_0", Fixed("1."), 240, 240, 360, 195, Number},
    {Frame1, Label, "Label3_1", Fixed("2."), 240, 600, 360, 195, Number},
    {Frame1, Label, "Label3_2", Fixed("3."), 240, 960, 360, 195, Number},
    {Frame1, Label, "Label3_3", Fixed("4."), 240, 1320, 360, 195, Number},
    {Frame1, Label, "Label3_4", Fixed("5."), 240, 1680, 360, 195, Number},
    {Frame1, Label, "Label3_5", Fixed("6."), 240, 2040, 360, 195, Number},
    {Frame1, Label, "Label3_6", Fixed("7."), 240, 2580, 360, 195, Number},
    {Frame1, Label, "Label3_7", Fixed("8."), 240, 2940, 360, 195, Number},
    {Frame1, Label, "Label3_8", Fixed("9."), 240, 3300, 360, 195, Number},
    {Frame1, Label, "Label3_9", Fixed("10."), 180, 3660, 420, 195, Number},
    {Frame1, Label, "Label3_10", Fixed("11."), 180, 4020, 420, 195, Number},
    {Frame1, Label, "Label3_11", Fixed("12."), 180, 4380, 420, 195, Number},
    {Frame1, Label, "Label3_12", Fixed("13."), 180, 4740, 420, 195, Number},
    {Frame1, Label, "Label3_13", Fixed("14."), 180, 5100, 420, 195, Number},
    {Frame1, Line, "Line1", {}, 300, 2460, 2520, 15},
    {Window, Label, "Label1", MIRELKA_TEXT("Form", "マウスで曲線を探そう"), 7560, 5820, 2475, 255, Hint},
    {Window, Frame, "Frame2", MIRELKA_TEXT("Form", "直交座標"), 120, 6780, 2655, 735, Plain, Slot(Frame2)},
    {Frame2, Label, "Label2", Fixed("（"), 240, 300, 135, 255, Bracket},
    {Frame2, Label, "position1_0", Fixed("0.0"), 480, 240, 795, 315, Readout, Slot(TextLabel::Position0)},
    {Frame2, Label, "Label2", Fixed("，"), 1320, 300, 135, 255, Bracket},
    {Frame2, Label, "position1_1", Fixed("0.0"), 1500, 240, 795, 315, Readout, Slot(TextLabel::Position1)},
    {Frame2, Label, "Label2", Fixed("）"), 2400, 300, 135, 255, Bracket},
    {Window, Frame, "Frame3_0", MIRELKA_TEXT("Form", "極座標１"), 4080, 6780, 3015, 735, Plain, Slot(Frame3_0)},
    {Frame3_0, Label, "Label2", Fixed("（"), 240, 300, 135, 255, Bracket},
    {Frame3_0, Label, "position1_2", Fixed("0.0"), 420, 240, 795, 315, Readout, Slot(TextLabel::Position2)},
    {Frame3_0, Label, "Label2", Fixed("，"), 1260, 300, 135, 255, Bracket},
    {Frame3_0, Label, "position1_3", Fixed("0.0"), 1440, 240, 795, 315, Readout, Slot(TextLabel::Position3)},
    {Frame3_0, Label, "Label4_0", Fixed("π"), 2220, 240, 375, 315, PiSign},
    {Frame3_0, Label, "Label2", Fixed("）"), 2640, 300, 135, 255, Bracket},
    {Window, Frame, "Frame3_1", MIRELKA_TEXT("Form", "極座標２"), 7260, 6780, 2895, 735, Plain, Slot(Frame3_1)},
    {Frame3_1, Label, "Label2", Fixed("（"), 240, 300, 135, 255, Bracket},
    {Frame3_1, Label, "position1_4", Fixed("0.0"), 420, 240, 795, 315, Readout, Slot(TextLabel::Position4)},
    {Frame3_1, Label, "Label2", Fixed("，"), 1260, 300, 135, 255, Bracket},
    {Frame3_1, Label, "position1_5", Fixed("0.0"), 1440, 240, 795, 315, Readout, Slot(TextLabel::Position5)},
    {Frame3_1, Label, "Label4_1", Fixed("π"), 2220, 240, 375, 315, PiSign},
    {Frame3_1, Label, "Label2", Fixed("）"), 2640, 300, 135, 255, Bracket},
    {Window, Frame, "Frame4", MIRELKA_TEXT("Form", "式の値"), 120, 7620, 6975, 795, Plain, Slot(Frame4)},
    {Frame4, Label, "funcSymbol_0", {}, 240, 360, 1695, 255, Side, Slot(TextLabel::FuncSymbol0)},
    {Frame4, Label, "Label6_0", Fixed("="), 2100, 360, 195, 255, Equals},
    {Frame4, Label, "PlusMinus", {}, 2280, 300, 255, 315, Style::PlusMinus, Slot(TextLabel::PlusMinus)},
    {Frame4, Label, "exValue_0", Fixed("0.0"), 2520, 300, 975, 315, Value, Slot(TextLabel::ExValue0)},
    {Frame4, Label, "funcSymbol_1", {}, 3540, 360, 1755, 255, Side, Slot(TextLabel::FuncSymbol1)},
    {Frame4, Label, "Label6_1", Fixed("="), 5400, 360, 195, 255, Equals},
    {Frame4, Label, "exValue_1", Fixed("0.0"), 5640, 300, 975, 315, Value, Slot(TextLabel::ExValue1)},
    {Window, Label, "ToneState", {}, 6840, 6300, 1740, 255, Hint, Slot(TextLabel::ToneState)},
    {Window, Button, "Command2", MIRELKA_TEXT("Form", "グラフ表示"), 8640, 6240, 1275, 375},
    {Window, Button, "Command1", MIRELKA_TEXT("Form", "終　了"), 8160, 7860, 1815, 375},
};

constexpr Rgb black{0, 0, 0};
constexpr Rgb yellow{255, 255, 0};

}  // namespace

std::span<const Control> FormControls() { return controls; }

Look LookOf(Style style) {
  constexpr std::optional<Rgb> none;
  // Numbers on black keep clear of their box's edges and of the signs beside them.
  switch (style) {
    case Hint: return {layoutPoints, false, false, Rgb{0, 0, 128}, none, 0, true};
    case Bracket: return {12, false, false, none, none, 0, false};
    case Readout: return {14.25, true, true, yellow, black, 2, false};
    case Value: return {14.25, true, true, Rgb{0, 192, 0}, black, 2, false};
    case PiSign: return {14.25, true, false, yellow, black, 2, false};
    case Style::PlusMinus: return {14.25, true, false, Rgb{255, 192, 192}, black, 2, false};
    case Side: return {layoutPoints, true, true, none, none, 0, false};
    case Equals: return {layoutPoints, true, false, none, none, 0, false};
    case Number:
    case Plain: break;
  }
  return {};
}

int Pixels(int twips, double scale) { return static_cast<int>(std::lround(twips * scale / 15.0)); }

int FontPixels(double points, double scale) { return static_cast<int>(std::lround(points * 96 / 72 * scale)); }

int GraphPixelsAt(double scale) { return 2 * static_cast<int>(std::lround(graphPixels * scale / 2)); }

double FitScale(int roomWidth, int roomHeight, int frameWidth, int frameHeight) {
  const auto fits = [&](double scale) {
    return Pixels(windowWidthTwips, scale) + frameWidth <= roomWidth &&
           Pixels(windowHeightTwips, scale) + frameHeight <= roomHeight;
  };
  if (fits(1)) return 1;
  constexpr int fewest = (graphPixels / 2 + 1) / 2 * 2;
  int across = graphPixels - 2;
  while (across > fewest && !fits(static_cast<double>(across) / graphPixels)) across -= 2;
  return static_cast<double>(across) / graphPixels;
}

double ViewportScale(int roomWidth, int roomHeight, double ratio, bool touchScreen, int scrollbar) {
  const auto largest = [](auto fits) {
    constexpr int fewest = graphPixels / 4 / 2 * 2;
    int across = 4 * graphPixels;
    while (across > fewest && !fits(static_cast<double>(across) / graphPixels)) across -= 2;
    return static_cast<double>(across) / graphPixels;
  };
  const double byWidth = largest([&](double scale) { return Pixels(windowWidthTwips, scale) <= roomWidth; });
  const double byHeight = largest([&](double scale) { return Pixels(windowHeightTwips, scale) <= roomHeight; });
  const double widest = touchScreen ? byWidth : std::min(1.0, byWidth);
  const double scale = std::min(widest, std::max(byHeight, ratio > 1 ? 1.0 : 0.5));
  if (scrollbar > 0 && Pixels(windowHeightTwips, scale) > roomHeight)
    return ViewportScale(roomWidth - scrollbar, roomHeight, ratio, touchScreen, 0);
  return scale;
}

}  // namespace mirelka
