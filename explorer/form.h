#pragma once

#include <array>
#include <optional>
#include <span>

#include "curves/translatable.h"
#include "explorer/explorer_window.h"
#include "graph/graph_surface.h"

namespace mirelka {

// The main window's controls as data, for every front-end to lay out alike.
// Places and sizes are in twips (15 to a logical pixel), inside the parent.

enum class Parent { Window, Frame1, Frame2, Frame3_0, Frame3_1, Frame4 };
inline constexpr int parentCount = static_cast<int>(Parent::Frame4) + 1;
// The frames that show the readouts, captioned 直交座標, 極座標１, 極座標２ and
// 式の値, in the order of what a screen reader hears of them.
inline constexpr std::array readoutFrames{Parent::Frame2, Parent::Frame3_0, Parent::Frame3_1, Parent::Frame4};
inline constexpr int readoutFrameCount = static_cast<int>(readoutFrames.size());
enum class Kind { Graph, Frame, Option, Label, Line, Button };
enum class Style { Plain, Number, Hint, Bracket, Readout, PiSign, Value, PlusMinus, Side, Equals };

struct Control {
  Parent parent;
  Kind kind;
  const char* name;
  Text text;  // an option's caption comes from its curve
  int left, top, width, height;
  Style style = Style::Plain;
  // The curve of an option; the label's TextLabel; the frame's own Parent.
  int slot = -1;
};

// Every control, in the order the keyboard moves between them.
std::span<const Control> FormControls();

// The layout's usual font size in points: the window's, its captions', its
// buttons' and its curves', and that of most labels.
inline constexpr double layoutPoints = 9.75;
// Whole pixels of a font of `points` at 96 dots per inch, at `scale` times the
// layout's size, so that the desktop and the page size their text alike.
int FontPixels(double points, double scale = 1);

// What a style looks like: its font in points at 96 dots per inch, and its
// colours where it has its own.
struct Look {
  double points = layoutPoints;
  bool bold = false;
  bool rightAligned = false;
  std::optional<Rgb> ink;
  std::optional<Rgb> paper;
  // Logical pixels kept clear inside the box on the left and the right.
  int inset = 0;
  // A text longer in translation widens the box into the free room on its left.
  bool growsLeft = false;
};
Look LookOf(Style style);

// The font the layout names, which few systems have.
inline constexpr const char* layoutFont = "ＭＳ Ｐゴシック";
inline constexpr Text formTitle = Untranslated("Mirelka");
inline constexpr Text graphName = MIRELKA_TEXT("Form", "グラフ");
// The curves' frame has no caption on screen; a screen reader names the group.
inline constexpr Text curvesName = MIRELKA_TEXT("Form", "曲線");
// What a screen reader calls the graph where it names a kind of control: the
// probe that the keys move, so that it is not taken for a picture.
inline constexpr Text graphKind = MIRELKA_TEXT("Form", "プローブ");
// Where the window opens on the screen, and its inner size: every control with
// the layout's 120-twip margin.
inline constexpr int windowLeftTwips = 1110, windowTopTwips = 1515;
inline constexpr int windowWidthTwips = 7260 + 2895 + 120;
inline constexpr int windowHeightTwips = 7620 + 795 + 120;
// The drawing area inside the graph's two-pixel border, in logical pixels: an
// even number across, so that the origin falls on a pixel.
inline constexpr int graphPixels = 430;
inline constexpr int graphBorder = 2;

// Logical pixels of a length in twips, at `scale` times the layout's size.
int Pixels(int twips, double scale = 1);

// How much to shrink the window's contents so that the window and the window
// manager's frame around it (`frameWidth` and `frameHeight` pixels beyond the
// window) fit a room of the screen: 1 where the layout fits as it is, else the
// largest scale that keeps the drawing area an even number of pixels across,
// and never less than half, where text would be too small to read.
double FitScale(int roomWidth, int roomHeight, int frameWidth, int frameHeight);
// How large the browser's page shows the window in a room of the viewport, in
// CSS pixels of `ratio` device pixels each. The width always fits, down to a
// phone's 320 pixels; the height fits too, but where a CSS pixel has more
// than one device pixel (the learner's zoom, or a dense screen) it no longer
// shrinks the window below the layout's size, and the page scrolls instead, so
// that zooming in enlarges the text. Only a touch screen grows it beyond the
// layout's size, to fill the screen for a fingertip. A page that then scrolls
// down gets a scrollbar of `scrollbar` pixels beside it (0 where bars lie over
// the page), and the window fits the width the bar leaves, so that the page
// does not scroll across as well. The drawing area stays an even number of
// pixels across.
double ViewportScale(int roomWidth, int roomHeight, double ratio, bool touchScreen, int scrollbar = 0);
// The drawing area's pixels across at a scale FitScale or ViewportScale gives.
int GraphPixelsAt(double scale);

}  // namespace mirelka
