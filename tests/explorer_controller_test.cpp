#include "explorer/explorer_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "explorer/form.h"
#include "explorer/graph_buttons.h"
#include "fakes/recording_aids.h"
#include "fakes/recording_surface.h"
#include "fakes/recording_window.h"

namespace mirelka {
namespace {

using fakes::RecordingAids;
using fakes::RecordingSurface;
using fakes::RecordingWindow;
using Op = RecordingSurface::Op;

const Rgb yellow{255, 255, 0};
const Rgb paleGreen{120, 200, 120};
const Rgb red{255, 0, 0};

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { controller.Load(); }
  void MoveTo(float x, float y, int buttons = 0) { controller.PointerMove({buttons, 0, x, y}); }
  void PressAt(float x, float y, int which = button::left) { controller.PointerPress({which, 0, x, y}); }

  void Key(GraphKey key, bool shift = false) { controller.KeyPress(key, shift); }

  // A finger (or pen) at a logical pixel of the 430-pixel drawing area.
  static PointerEvent Finger(double column, double row, int id = 2, PointerKind kind = PointerKind::Touch) {
    PointerEvent event;
    event.button = button::left;
    event.kind = kind;
    event.id = id;
    event.column = column;
    event.row = row;
    return event;
  }
  std::vector<RecordingSurface::Call> Discs() const { return surface.Only(Op::Circle); }

  // An explorer of its own for one case of a table, loaded, what loading drew forgotten.
  struct Fresh {
    explicit Fresh(fakes::FakeClock& clock) : explorer{window, surface, aids, desktopTexts, clock.Reader()} {
      explorer.Load();
      surface.calls.clear();
    }
    RecordingWindow window;
    RecordingSurface surface;
    RecordingAids aids;
    ExplorerController explorer;
  };

  RecordingWindow window;
  RecordingSurface surface;
  RecordingAids aids;
  fakes::FakeClock clock;
  ExplorerController controller{window, surface, aids, desktopTexts, clock.Reader()};
};

TEST_F(ControllerTest, LoadSetsColoursShowsCurveZeroAndDrawsItsAxes) {
  EXPECT_EQ(controller.curveIndex(), 0);
  EXPECT_EQ(controller.markColor(), red);
  EXPECT_EQ(controller.curveColor(), (Rgb{0, 0, 250}));
  EXPECT_EQ(controller.hitColor(), yellow);
  EXPECT_EQ(controller.missColor(), paleGreen);
  EXPECT_EQ(window.events, (std::vector<std::string>{"text 0 x2 + y2 ", "text 1 1"}));
  ASSERT_FALSE(surface.calls.empty());
  EXPECT_EQ(surface.calls[0].op, Op::Clear);
  EXPECT_DOUBLE_EQ(surface.calls[1].values[0], -2.2);
  EXPECT_EQ(controller.onCurve(), 0);
  EXPECT_EQ(controller.chimePlayed(), 0);
  EXPECT_TRUE(window.valueColors.empty()) << "the value labels keep the layout's green until a move";
}

TEST_F(ControllerTest, MoveOntoTheCurveWritesReadoutsInOrderAndTurnsYellow) {
  window.events.clear();
  MoveTo(0.6f, -0.8f);
  const std::vector<std::string> expected{
      "text 3 0.60", "text 4 0.80", "text 5 1.00", "text 6 0.30", "text 7 -1.00", "text 8 1.30",
      "colour 0",    "colour 1",    "chime",       "text 9 1.00", "text 10 1.00"};
  EXPECT_EQ(window.events, expected);
  EXPECT_EQ(window.valueColors[0], yellow);
  EXPECT_EQ(window.valueColors[1], yellow);
  EXPECT_EQ(surface.pointer, PointerShape::Pencil);
  EXPECT_EQ(controller.onCurve(), onCurveFlag);
  EXPECT_EQ(controller.chimePlayed(), 1);
}

TEST_F(ControllerTest, ChimesOncePerEntryIntoTheBand) {
  MoveTo(0.6f, -0.8f);
  MoveTo(0.8f, -0.6f);
  MoveTo(1, 0, button::left);  // with a button held, still a move
  EXPECT_EQ(window.chimes, 1);
  MoveTo(0.5f, 0.5f);
  EXPECT_EQ(window.valueColors[0], paleGreen);
  EXPECT_EQ(window.valueColors[1], paleGreen);
  EXPECT_EQ(surface.pointer, PointerShape::Crosshair);
  EXPECT_EQ(controller.chimePlayed(), 0);
  MoveTo(0, -1);
  EXPECT_EQ(window.chimes, 2);
}

TEST_F(ControllerTest, ChangeOfCurveDoesNotRearmTheChimeNorRecolour) {
  MoveTo(0, -1);  // on the unit circle
  ASSERT_EQ(window.chimes, 1);
  controller.FuncOptionClick(6);  // r = 3
  EXPECT_EQ(window.valueColors[0], yellow) << "colours are kept across a change of curve";
  EXPECT_EQ(controller.chimePlayed(), 1);
  MoveTo(0, -3);  // on r = 3 at once
  EXPECT_EQ(window.chimes, 1);
  EXPECT_EQ(surface.pointer, PointerShape::Pencil);
}

// A press is judged where it is, not where the pointer last was (the
// keyboard's probe presses where the mouse is not): after the pointer found
// the circle a press off it marks nothing, and after a move off it a press on
// it marks.
TEST_F(ControllerTest, PressOnTheCurveLeavesARedDiscThere) {
  MoveTo(0.6f, -0.8f);
  surface.calls.clear();
  PressAt(1.5f, 1.5f);  // off the curve
  EXPECT_TRUE(surface.Only(Op::Circle).empty());

  MoveTo(1.5f, 1.5f);
  surface.calls.clear();
  PressAt(0.6f, -0.8f, button::right);  // on it
  ASSERT_EQ(surface.calls.size(), 3u);
  EXPECT_EQ(surface.calls[0].op, Op::FillColor);
  EXPECT_EQ(surface.calls[0].colour, red);
  EXPECT_EQ(surface.calls[1].op, Op::FillStyle);
  EXPECT_EQ(surface.calls[1].style, FillStyle::Solid);
  EXPECT_EQ(surface.calls[2].op, Op::Circle);
  EXPECT_FLOAT_EQ(static_cast<float>(surface.calls[2].values[0]), 0.6f);
  EXPECT_FLOAT_EQ(static_cast<float>(surface.calls[2].values[1]), -0.8f);
  EXPECT_FLOAT_EQ(static_cast<float>(surface.calls[2].values[2]), 0.02f);
  EXPECT_EQ(surface.calls[2].colour, red);
}

TEST_F(ControllerTest, DiscRadiusFollowsTheCurvesExtent) {
  controller.FuncOptionClick(3);  // extent 8
  MoveTo(0, -3);                  // the conjugate hyperbola's vertex
  PressAt(0, -3);
  EXPECT_FLOAT_EQ(static_cast<float>(surface.Only(Op::Circle).at(0).values[2]), 0.08f);
}

// A held button drags the pointer's moves past the drawing area, and the frame
// around it reports moves too. Those places are not on the graph: what they
// would read outgrows its box, and a curve that runs on past the edge would
// turn yellow and chime over the curve list. The readouts stay where the
// pointer left the area, as when it leaves with no button held.
TEST_F(ControllerTest, PlacesPastTheDrawingAreaAreNeitherReadNorMarked) {
  controller.FuncOptionClick(3);  // 9 x2 - 4 y2 = -36, shown from -8.8 to 8.8
  const auto At = [](double x, double y, int buttons) {
    PointerEvent event{buttons, 0, static_cast<float>(x), static_cast<float>(y)};
    event.column = (x + 8.8) / 17.6 * graphPixels;
    event.row = (y + 8.8) / 17.6 * graphPixels;
    return event;
  };
  struct Place {
    const char* name;
    double x, y;  // user units, y down
  };
  const Place places[] = {
      {"beyond the upper right corner, on the hyperbola", 10, -1.5 * std::sqrt(104.0)},
      {"far below, where the left side is -3255.47", 0, 28.53},
      {"on the frame left of the area", -8.82, 0},
      {"past the right edge", 8.8, -1},
      {"past the bottom edge", 1, 8.8},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    controller.PointerMove(At(0, -5, 0));  // inside, off the curve
    window.events.clear();
    surface.calls.clear();
    const int chimes = window.chimes;
    controller.PointerMove(At(place.x, place.y, button::left));
    controller.PointerPress(At(place.x, place.y, button::left));
    EXPECT_TRUE(window.events.empty()) << window.events.front();
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(window.chimes, chimes);
    EXPECT_EQ(window.Text(Position(1)), "5.00");
  }
  controller.PointerMove(At(0, -3, 0));  // the vertex: the area itself still reads
  EXPECT_EQ(window.Text(Position(1)), "3.00");
  EXPECT_EQ(window.valueColors[0], yellow);
  controller.PointerMove(At(8.79, 8.79, 0));  // its last pixel too
  EXPECT_EQ(window.Text(Position(0)), "8.79");
}

TEST_F(ControllerTest, PlusMinusOnlyForTheRoses) {
  for (int k = 1; k <= curveCount; ++k) {  // every curve, curve 0 last
    const auto i = static_cast<std::int16_t>(k % curveCount);
    controller.FuncOptionClick(i);
    EXPECT_EQ(window.Text(TextLabel::PlusMinus), i == 11 || i == 12 ? "±" : "") << "curve " << i;
  }
}

TEST_F(ControllerTest, ChangeOfCurveShowsItsSidesAndClearsTheGraph) {
  MoveTo(0.6f, -0.8f);
  PressAt(0.6f, -0.8f);
  controller.DrawFunctionGraph();
  surface.calls.clear();
  window.events.clear();
  controller.FuncOptionClick(9);
  EXPECT_EQ(controller.curveIndex(), 9);
  EXPECT_EQ(window.Text(FuncSymbol(0)), "r cos (θ-π/3 ) ");
  EXPECT_EQ(window.Text(FuncSymbol(1)), "2 ");
  ASSERT_FALSE(surface.calls.empty());
  EXPECT_EQ(surface.calls[0].op, Op::Clear);
  EXPECT_DOUBLE_EQ(surface.Only(Op::Scale).at(0).values[0], -6.6);
  EXPECT_TRUE(surface.Only(Op::Point).empty());
  EXPECT_EQ(window.Text(ExValue(0)), "") << "the circle's value beside the line's sides";
  EXPECT_EQ(window.Text(ExValue(1)), "");
  EXPECT_EQ(aids.described.frames[3], "") << "the old values are still read out";
  EXPECT_EQ(aids.described.graph, "r 1.00、θ 0.30 π") << "the position in the new curve's coordinates";
  MoveTo(2.0f, 0.0f);
  EXPECT_EQ(window.Text(ExValue(0)), "1.00");
}

TEST_F(ControllerTest, TracingDrawsTheSelectedCurveInBlueWithoutClearing) {
  controller.FuncOptionClick(13);
  surface.calls.clear();
  controller.DrawFunctionGraph();
  const auto points = surface.Only(Op::Point);
  EXPECT_EQ(points.size(), surface.calls.size());
  EXPECT_EQ(points.size(), 1257u);
  for (const auto& point : points) ASSERT_EQ(point.colour, (Rgb{0, 0, 250}));
}

TEST_F(ControllerTest, Command1EndsTheProgramWithTheProbeGone) {
  controller.FocusChanged(GraphFocus::ByKeyboard);
  ASSERT_TRUE(aids.probeShown);
  controller.Command1Click();
  EXPECT_EQ(window.ends, 1);
  EXPECT_FALSE(aids.probeShown);
}

// Help tells a teacher how the password is set, never the password itself.
TEST_F(ControllerTest, HelpSaysHowThePasswordIsSetButNotThePassword) {
  controller.HelpRequested();
  ASSERT_EQ(aids.helps.size(), 1u);
  EXPECT_TRUE(aids.helps[0].starts_with("Mirelka について|"));
  EXPECT_NE(aids.helps[0].find("sudo mirelka --set-password"), std::string::npos);
  EXPECT_NE(aids.helps[0].find("%1"), std::string::npos) << "no place for the version";
  EXPECT_EQ(aids.helps[0].find("4.13"), std::string::npos);
}

// The picture is the drawing as kept: asked of the front-end, nothing drawn
// for it, named after the curve; only a failure is told.
TEST_F(ControllerTest, PictureOfTheGraphIsSavedCopiedOrPrintedAsKept) {
  controller.FuncOptionClick(11);
  MoveTo(0.6f, -0.8f);
  PressAt(0.6f, -0.8f);
  surface.calls.clear();
  window.events.clear();
  const std::pair<GraphPicture, const char*> cases[] = {
      {GraphPicture::Save, "グラフを画像で保存"}, {GraphPicture::Copy, "グラフを画像で保存"}, {GraphPicture::Print, "グラフの印刷"}};
  for (const auto& [how, title] : cases) controller.PictureRequested(how);
  ASSERT_EQ(aids.pictures.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(aids.pictures[i].how, cases[i].first);
    EXPECT_EQ(aids.pictures[i].title, cases[i].second);
    EXPECT_EQ(aids.pictures[i].fileName, "mirelka-curve-12.png");
  }
  EXPECT_TRUE(surface.calls.empty()) << "the picture changed the drawing";
  EXPECT_TRUE(window.notices.empty());
  controller.FuncOptionClick(2);
  aids.pictureProblem = "/media/usb/graph.png: Permission denied";
  controller.PictureRequested(GraphPicture::Save);
  EXPECT_EQ(aids.pictures.back().fileName, "mirelka-curve-03.png");
  ASSERT_EQ(window.notices.size(), 1u);
  EXPECT_EQ(window.notices[0], "グラフの画像|グラフの画像を保存できませんでした。\n\n/media/usb/graph.png: Permission denied");
}

TEST_F(ControllerTest, HelpNamesThePictureKeys) {
  controller.HelpRequested();
  ASSERT_EQ(aids.helps.size(), 1u);
  for (const char* key : {"F1", "Ctrl+Q", "Ctrl+S", "Ctrl+C", "Ctrl+P", "T："})
    EXPECT_NE(aids.helps[0].find(key), std::string::npos) << key;
}

TEST_F(ControllerTest, ClickingTheCurveAlreadyChosenKeepsTheGraph) {
  MoveTo(0.6f, -0.8f);
  PressAt(0.6f, -0.8f);
  surface.calls.clear();
  window.events.clear();
  controller.FuncOptionClick(0);
  EXPECT_TRUE(surface.calls.empty());
  EXPECT_TRUE(window.events.empty());
  controller.FuncOptionClick(3);
  EXPECT_EQ(surface.calls.front().op, Op::Clear);
}

// The closeness tone: off at start; once on, every move off the curve ticks
// at its step, higher as the pointer nears the circle, and on the curve the
// chime sounds instead of a tick.
TEST_F(ControllerTest, TheClosenessToneTicksNearerHigherAndGivesWayToTheChime) {
  MoveTo(0.1f, 0.0f);
  EXPECT_TRUE(aids.ticks.empty()) << "ticks before the tone was asked for";
  Key(GraphKey::Tone);
  EXPECT_EQ(aids.said.back(), "近さの音オン");
  EXPECT_EQ(window.Text(TextLabel::ToneState), "♪ 近さの音オン") << "a sighted learner sees why it ticks";
  for (const float x : {0.1f, 0.8f, 0.95f, 0.985f}) {
    clock.Advance(ExplorerController::tickSpacing);
    MoveTo(x, 0.0f);
  }
  ASSERT_EQ(aids.ticks.size(), 4u);
  for (std::size_t i = 1; i < aids.ticks.size(); ++i) EXPECT_GT(aids.ticks[i], aids.ticks[i - 1]) << i;
  const int chimes = window.chimes;
  clock.Advance(ExplorerController::tickSpacing);
  MoveTo(1.0f, 0.0f);  // on the circle
  EXPECT_EQ(window.chimes, chimes + 1);
  EXPECT_EQ(aids.ticks.size(), 4u) << "a tick on the curve";
  Key(GraphKey::Tone);
  EXPECT_EQ(aids.said.back(), "近さの音オフ");
  EXPECT_EQ(window.Text(TextLabel::ToneState), "");
  clock.Advance(ExplorerController::tickSpacing);
  MoveTo(0.3f, 0.0f);
  EXPECT_EQ(aids.ticks.size(), 4u);
}

// Pointer moves report far faster than ticks can be told apart, so they tick
// at most twelve times a second; every step of the keyboard's probe ticks.
TEST_F(ControllerTest, PointerMovesTickAtMostTwelveTimesASecondAndProbeStepsAlways) {
  Key(GraphKey::Tone);
  using std::chrono::milliseconds;
  MoveTo(0.1f, 0.0f);
  EXPECT_EQ(aids.ticks.size(), 1u);
  clock.Advance(milliseconds(82));
  MoveTo(0.2f, 0.0f);
  EXPECT_EQ(aids.ticks.size(), 1u) << "82 ms after the last tick";
  clock.Advance(milliseconds(1));
  MoveTo(0.3f, 0.0f);
  EXPECT_EQ(aids.ticks.size(), 2u) << "83 ms after the last tick";
  for (int i = 0; i < 5; ++i) Key(GraphKey::Right);
  EXPECT_EQ(aids.ticks.size(), 7u) << "probe steps wait for no clock";
  MoveTo(0.4f, 0.0f);
  EXPECT_EQ(aids.ticks.size(), 7u) << "a probe step's tick counts against the pointer's pace";
}

// Leaving the curve right after its chime, the chime rings out before a tick
// sounds over it.
TEST_F(ControllerTest, TheChimeRingsOutBeforeTheTicksGoOn) {
  using std::chrono::milliseconds;
  aids.chimeLength = milliseconds(600);
  Key(GraphKey::Tone);
  MoveTo(1.0f, 0.0f);  // onto the circle: the chime
  ASSERT_EQ(window.chimes, 1);
  clock.Advance(milliseconds(100));
  MoveTo(1.2f, 0.0f);
  Key(GraphKey::Right);
  EXPECT_TRUE(aids.ticks.empty()) << "a tick over the chime's ring";
  clock.Advance(milliseconds(500));
  Key(GraphKey::Right);
  EXPECT_EQ(aids.ticks.size(), 1u);
}

TEST_F(ControllerTest, SoundLostUnderTheToneTurnsItOffAndSaysSo) {
  controller.ToneLost();
  EXPECT_TRUE(aids.said.empty()) << "said with the tone off";
  Key(GraphKey::Tone);
  controller.ToneLost();
  EXPECT_FALSE(controller.toneOn());
  EXPECT_EQ(aids.said.back(), "音が止まったため、近さの音をオフにしました");
  EXPECT_EQ(window.Text(TextLabel::ToneState), "");
  clock.Advance(ExplorerController::tickSpacing);
  MoveTo(0.5f, 0.0f);
  EXPECT_TRUE(aids.ticks.empty());
  Key(GraphKey::Tone);
  EXPECT_TRUE(controller.toneOn()) << "T turns it on again once sound plays";
}

TEST_F(ControllerTest, WhereNoSoundCanPlayTheToneIsNotOfferedAndSaysSo) {
  aids.toneAvailable = false;
  Key(GraphKey::Tone);
  EXPECT_FALSE(controller.toneOn());
  EXPECT_EQ(aids.said.back(), "音を鳴らせないため、近さの音は使えません");
  EXPECT_EQ(window.Text(TextLabel::ToneState), "<unset>");
  MoveTo(0.5f, 0.0f);
  EXPECT_TRUE(aids.ticks.empty());
}

// The probe starts at the centre pixel, steps one pixel (ten with Shift), stops
// at the edges, and every step reads out as a pointer there would.
TEST_F(ControllerTest, TheProbeStepsByPixelsAndReadsOutWhereItIs) {
  EXPECT_FALSE(aids.probeShown);
  Key(GraphKey::Right);
  EXPECT_TRUE(aids.probeShown);
  EXPECT_EQ(aids.probeX, graphPixels / 2 + 1);
  EXPECT_EQ(window.Text(Position(0)), "0.01") << "one pixel right of the origin in a view 4.4 across";
  Key(GraphKey::Up, true);
  EXPECT_EQ(aids.probeY, graphPixels / 2 - 10);
  EXPECT_EQ(window.Text(Position(1)), "0.10");
  for (int i = 0; i < 50; ++i) Key(GraphKey::Left, true);
  EXPECT_EQ(aids.probeX, 0);
  EXPECT_EQ(window.Text(Position(0)), "-2.20");
  Key(GraphKey::Home);
  EXPECT_EQ(aids.probeX, graphPixels / 2);
  EXPECT_EQ(aids.probeY, graphPixels / 2);
  EXPECT_EQ(window.Text(Position(0)), "0.00");
}

// Shown smaller, the probe keeps its place among the shown pixels and still
// steps one of them at a time, to the new edge.
TEST_F(ControllerTest, TheProbeStepsByShownPixelsWhenTheGraphIsShownSmaller) {
  Key(GraphKey::Right);
  controller.GraphResized(346);
  EXPECT_EQ(aids.probeX, 174) << "216 of 430 falls on 174 of 346";
  EXPECT_EQ(aids.probeY, 173);
  Key(GraphKey::Right);
  EXPECT_EQ(aids.probeX, 175);
  EXPECT_EQ(window.Text(Position(0)), "0.03") << "two pixels of 4.4 / 346 right of the origin";
  for (int i = 0; i < 20; ++i) Key(GraphKey::Right, true);
  EXPECT_EQ(aids.probeX, 345);
  Key(GraphKey::Home);
  EXPECT_EQ(aids.probeX, 173);
  EXPECT_EQ(window.Text(Position(0)), "0.00");
}

// Only the probe's readouts are spoken, from the explorer's own readout; the
// mouse is never spoken, and its first move after a spoken step hushes it.
TEST_F(ControllerTest, OnlyTheProbesReadoutIsSpokenAndTheMouseHushesIt) {
  MoveTo(0.6f, -0.8f);
  EXPECT_TRUE(aids.said.empty());
  EXPECT_EQ(aids.described.graph, "x 0.60、y 0.80。左辺 1.00、右辺 1.00、曲線上") << "what a reader may read";
  for (int i = 0; i < 100; ++i) Key(GraphKey::Right);  // to pixel 315, x = 1.02
  ASSERT_EQ(aids.said.size(), 100u);
  EXPECT_EQ(aids.said.back(), "x 1.02、y 0.00。左辺 1.05、右辺 1.00");
  EXPECT_EQ(aids.said.back(), aids.described.graph);
  const int hushes = aids.hushes;
  MoveTo(0.1f, 0.1f);
  MoveTo(0.2f, 0.1f);
  EXPECT_EQ(aids.hushes, hushes + 1);
  EXPECT_FALSE(aids.probeShown) << "the mouse hides the probe";
  EXPECT_EQ(aids.said.size(), 100u);
  controller.FuncOptionClick(11);
  MoveTo(0.5f, 0.0f);
  EXPECT_EQ(aids.described.frames[3], "左辺 ±0.50、右辺 0.00") << "the roses' sign is read with the left value";
}

// A key that brings the probe back reads out there before anything else, so
// Space after the mouse never marks beside the mouse's readouts.
TEST_F(ControllerTest, APressThatBringsTheProbeBackReadsThereFirst) {
  for (int i = 0; i < 98; ++i) Key(GraphKey::Right);  // x = 1.00, on the circle
  MoveTo(-1.0f, -1.0f);  // off it, with the mouse
  EXPECT_EQ(window.Text(ExValue(0)), "2.00");
  surface.calls.clear();
  Key(GraphKey::Press);
  EXPECT_EQ(window.Text(Position(0)), "1.00") << "the readouts are the probe's";
  EXPECT_EQ(window.valueColors[0], yellow);
  const auto circles = [&] { return std::ranges::count(surface.calls, Op::Circle, &RecordingSurface::Call::op); };
  EXPECT_EQ(circles(), 0) << "the first press only brings the probe back";
  Key(GraphKey::Press);
  EXPECT_EQ(circles(), 1);
}

// A learner who cannot see the red disc hears that the press left one; a
// press off the curve leaves nothing and says nothing over the readout.
TEST_F(ControllerTest, AKeysPressSaysTheMarkItLeft) {
  controller.FocusChanged(GraphFocus::ByKeyboard);
  const auto said = aids.said.size();
  Key(GraphKey::Press);  // at the origin
  ASSERT_TRUE(Discs().empty());
  EXPECT_EQ(aids.said.size(), said) << "off the curve: " << aids.said.back();
  for (int i = 0; i < 98; ++i) Key(GraphKey::Right);  // x = 1.00, on the circle
  const std::string readout = aids.said.back();
  Key(GraphKey::Press);
  ASSERT_EQ(Discs().size(), 1u);
  EXPECT_EQ(aids.said.back(), "印を付けました");
  EXPECT_EQ(aids.described.graph, readout) << "the graph still reads where the probe is";
  MoveTo(1.0f, 0.0f);
  PressAt(1.0f, 0.0f);
  EXPECT_EQ(Discs().size(), 2u);
  EXPECT_EQ(aids.said.back(), "印を付けました");
  EXPECT_EQ(aids.said.size(), said + 99u) << "the mouse's mark is said as its moves are: not at all";
}

// What the graph reads out when the keyboard comes back to it is known before:
// the probe's readouts for the curve chosen now, whatever the mouse read since.
TEST_F(ControllerTest, TheProbesSpeechIsWhatTheGraphReadsOnTheKeyboardsReturn) {
  EXPECT_EQ(controller.ProbeSpeech(), "x 0.00、y 0.00。左辺 0.00、右辺 1.00") << "at the origin from the start";
  for (int i = 0; i < 98; ++i) Key(GraphKey::Right);  // x = 1.00, on the circle
  const std::string onCircle = aids.said.back();
  MoveTo(-1.0f, -1.0f);
  EXPECT_EQ(controller.ProbeSpeech(), onCircle) << "the mouse moves the readouts, not the probe";
  controller.FuncOptionClick(11);
  const std::string onRose = controller.ProbeSpeech();
  EXPECT_NE(onRose, onCircle);
  EXPECT_NE(onRose.find("±"), std::string::npos) << "the roses' sign: " << onRose;
  controller.FocusChanged(GraphFocus::ByKeyboard);
  EXPECT_EQ(aids.described.graph, onRose);
  Key(GraphKey::Right);
  controller.FocusChanged(GraphFocus::Lost);
  EXPECT_EQ(controller.ProbeSpeech(), aids.said.back());
}

// Reached by the keyboard, the graph reads out at the probe, not where the
// mouse left it; reached by a click it hides the probe; any change of focus
// ends what the probe said.
TEST_F(ControllerTest, TheGraphsFocusDecidesWhereItReadsAndEndsWhatWasSaid) {
  Key(GraphKey::Right);
  MoveTo(-1.0f, -1.0f);
  const int hushes = aids.hushes;
  controller.FocusChanged(GraphFocus::ByKeyboard);
  EXPECT_TRUE(aids.probeShown);
  EXPECT_EQ(window.Text(Position(0)), "0.01");
  EXPECT_EQ(aids.said.size(), 1u) << "arrival is read from the description, not said over it";
  controller.FocusChanged(GraphFocus::Lost);
  EXPECT_TRUE(aids.probeShown) << "leaving the window and coming back keeps the probe";
  controller.FocusChanged(GraphFocus::ByMouse);
  EXPECT_FALSE(aids.probeShown);
  EXPECT_EQ(aids.hushes, hushes + 3);
}

// Pixel (313, 215) is on the unit circle (x 1.00), (320, 215) is not; a
// finger 48 pixels below a pixel puts the probe on it.
constexpr double lift = ExplorerController::fingerLift;
constexpr double onColumn = 313.4, onRow = 215.3 + lift;
constexpr double offColumn = 320.2, offRow = 215.6 + lift;

// A finger hides what it touches: pressed, it puts the probe above itself and
// reads there as a mouse would, yellow and chime too, but marks nothing yet.
TEST_F(ControllerTest, AFingerPutsTheProbeAboveItselfAndReadsThereWithoutMarking) {
  controller.PointerPress(Finger(onColumn, onRow));
  EXPECT_TRUE(aids.probeShown);
  EXPECT_EQ(aids.probeX, 313);
  EXPECT_EQ(aids.probeY, 215);
  EXPECT_EQ(window.Text(Position(0)), "1.00");
  EXPECT_EQ(window.Text(Position(1)), "0.00");
  EXPECT_EQ(window.valueColors[0], yellow);
  EXPECT_EQ(surface.pointer, PointerShape::Pencil);
  EXPECT_EQ(window.chimes, 1);
  EXPECT_TRUE(Discs().empty()) << "marked as the finger landed";
  EXPECT_TRUE(aids.said.empty()) << "a finger is not spoken, as the mouse is not";
  controller.PointerMove(Finger(offColumn, offRow));
  EXPECT_EQ(aids.probeX, 320);
  EXPECT_EQ(window.valueColors[0], paleGreen);
  EXPECT_EQ(aids.described.graph.substr(0, 6), "x 1.07");
}

// The mark is made as the finger lifts, where the probe is, and only if the
// last move left it on the curve: sliding off the curve or off the graph, or a
// gesture the platform took back, marks nothing.
TEST_F(ControllerTest, LiftingTheFingerOnTheCurveMarksAtTheProbeAndNowhereElse) {
  enum Act { Down, Move, Up, Cancel };
  struct Step {
    Act act;
    double column, row;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool marks;
  };
  const double nan = std::nan("");
  const std::vector<Case> cases{
      {"tap on the curve", {{Down, onColumn, onRow}, {Up, onColumn, onRow}}, true},
      {"slide onto it", {{Down, offColumn, offRow}, {Move, onColumn, onRow}, {Up, onColumn, onRow}}, true},
      {"slide off it", {{Down, onColumn, onRow}, {Move, offColumn, offRow}, {Up, offColumn, offRow}}, false},
      {"lift off the curve, where the finger itself is on it", {{Down, onColumn, onRow - lift}, {Up, onColumn, onRow - lift}}, false},
      {"slide off the graph", {{Down, onColumn, onRow}, {Move, 431, onRow}, {Up, 431, onRow}}, false},
      {"slide back onto the graph", {{Down, onColumn, onRow}, {Move, 500, onRow}, {Move, onColumn, onRow}, {Up, 0, 0}}, true},
      {"below it", {{Down, onColumn, onRow}, {Move, onColumn, 430 + lift}, {Up, onColumn, 430 + lift}}, false},
      {"cancelled", {{Down, onColumn, onRow}, {Cancel, onColumn, onRow}, {Up, onColumn, onRow}}, false},
      {"not a number", {{Down, onColumn, onRow}, {Move, nan, nan}, {Up, nan, nan}}, false},
      {"far out", {{Down, onColumn, onRow}, {Move, 1e30, -1e30}, {Up, 1e30, -1e30}}, false},
      {"landed off the graph", {{Down, -5, onRow}, {Move, onColumn, onRow}, {Up, onColumn, onRow}}, false},
      {"a move without a press", {{Move, onColumn, onRow}, {Up, onColumn, onRow}}, false},
  };
  for (const Case& c : cases) {
    Fresh fresh(clock);
    ExplorerController& explorer = fresh.explorer;
    for (const Step& step : c.steps) {
      const PointerEvent event = Finger(step.column, step.row);
      switch (step.act) {
        case Down: explorer.PointerPress(event); break;
        case Move: explorer.PointerMove(event); break;
        case Up: explorer.PointerRelease(event); break;
        case Cancel: explorer.PointerCancel(event); break;
      }
    }
    const auto discs = fresh.surface.Only(Op::Circle);
    ASSERT_EQ(discs.size(), c.marks ? 1u : 0u) << c.name;
    if (c.marks) {
      EXPECT_NEAR(discs[0].values[0], 1.0, 0.005) << c.name;
      EXPECT_NEAR(discs[0].values[1], 0.0, 0.005) << c.name;
    }
  }
}

// The probe stands the lift above the finger, and halfway up within twice the
// lift of the top edge, so that every row is reached; a finger whose probe
// would leave the drawing area moves it no more.
TEST_F(ControllerTest, TheProbeStandsAboveTheFingerAndReachesEveryRow) {
  struct Case {
    double column, row;
    int probeX, probeY;
  };
  for (const auto& [column, row, x, y] : {
           Case{0, 0, 0, 0}, Case{10.9, 1.9, 10, 0}, Case{20, 50, 20, 25}, Case{30, 95, 30, 47},
           Case{40, 96, 40, 48}, Case{50, 200, 50, 152}, Case{429.9, 477.9, 429, 429},
           Case{430, 300, 429, 429}, Case{-0.1, 300, 429, 429}, Case{100, 478, 429, 429}, Case{100, -0.5, 429, 429},
       }) {
    controller.PointerPress(Finger(column, row));
    EXPECT_EQ(aids.probeX, x) << column << ", " << row;
    EXPECT_EQ(aids.probeY, y) << column << ", " << row;
    controller.PointerRelease(Finger(column, row));
  }
}

// Only the finger that landed first moves the probe, until it lifts; the others,
// twenty of them, neither move it nor mark.
TEST_F(ControllerTest, OtherFingersDoNotDisturbTheFirst) {
  controller.PointerPress(Finger(offColumn, offRow, 7));
  for (int id = 8; id < 28; ++id) {
    controller.PointerPress(Finger(onColumn, onRow, id));
    controller.PointerMove(Finger(onColumn, onRow, id));
    controller.PointerRelease(Finger(onColumn, onRow, id));
  }
  EXPECT_EQ(aids.probeX, 320);
  EXPECT_EQ(window.valueColors[0], paleGreen);
  EXPECT_TRUE(Discs().empty());
  controller.PointerMove(Finger(onColumn, onRow, 7));
  controller.PointerPress(Finger(offColumn, offRow, 8));
  controller.PointerRelease(Finger(offColumn, offRow, 7));
  EXPECT_EQ(Discs().size(), 1u);
  controller.PointerRelease(Finger(offColumn, offRow, 8));
  EXPECT_EQ(Discs().size(), 1u) << "a finger that landed while another was down marked";
  controller.PointerPress(Finger(onColumn, onRow, 9));
  controller.PointerRelease(Finger(onColumn, onRow, 9));
  EXPECT_EQ(Discs().size(), 2u) << "a cancelled or lifted first finger leaves the next one stuck";
}

// A pen that reports hovering points as the mouse does: it reads where it is,
// hides the probe and marks as it presses. One that never hovered is a finger.
TEST_F(ControllerTest, APenActsAsTheMouseOnceItHoversAndElseAsAFinger) {
  controller.PointerPress(Finger(onColumn, onRow, 5, PointerKind::Pen));
  EXPECT_TRUE(Discs().empty());
  EXPECT_EQ(aids.probeY, 215);
  controller.PointerRelease(Finger(onColumn, onRow, 5, PointerKind::Pen));
  ASSERT_EQ(Discs().size(), 1u);

  PointerEvent hover{0, 0, 0.6f, -0.8f};
  hover.kind = PointerKind::Pen;
  hover.id = 5;
  controller.PointerMove(hover);
  EXPECT_FALSE(aids.probeShown);
  EXPECT_EQ(window.Text(Position(0)), "0.60");
  hover.button = button::left;
  controller.PointerPress(hover);
  EXPECT_EQ(Discs().size(), 2u) << "a hovering pen marks as it presses";
  controller.PointerRelease(hover);
  EXPECT_EQ(Discs().size(), 2u);
}

// Each finger that lands on the curve chimes, though the last one lifted on
// it; a drag along the band chimes once, as the mouse does, and other fingers
// never do.
TEST_F(ControllerTest, EveryLandingOnTheCurveChimes) {
  const auto Tap = [&](double column, double row) {
    controller.PointerPress(Finger(column, row));
    controller.PointerRelease(Finger(column, row));
  };
  Tap(onColumn, onRow);
  EXPECT_EQ(window.chimes, 1);
  Tap(onColumn, onRow);
  EXPECT_EQ(window.chimes, 2) << "a second tap at the same point";
  Tap(215.4, 117.3 + lift);  // (0.00, 1.00)
  EXPECT_EQ(window.valueColors[0], yellow);
  EXPECT_EQ(window.chimes, 3) << "a tap at another point of the curve";
  controller.PointerPress(Finger(onColumn, onRow));
  controller.PointerMove(Finger(onColumn, onRow + 1));
  controller.PointerMove(Finger(onColumn, onRow - 1));
  EXPECT_EQ(window.chimes, 4) << "a drag within the band";
  controller.PointerPress(Finger(onColumn, onRow, 9));
  controller.PointerRelease(Finger(onColumn, onRow, 9));
  EXPECT_EQ(window.chimes, 4) << "a second finger";
  controller.PointerRelease(Finger(onColumn, onRow - 1));
  Key(GraphKey::Down);
  EXPECT_EQ(window.chimes, 4) << "a step within the band after the lift";
}

// Before a browser's sound runs, every chime asked for is lost: the start of
// the sound gives back the chime of a find it missed, only while the values
// still show the curve, so that a mouse that passed the curve before its first
// click hears nothing off it.
TEST_F(ControllerTest, TheStartOfTheSoundChimesForAFindStillOnTheCurve) {
  struct Case {
    const char* name;
    std::function<void(ExplorerController&)> before;
    bool chimes;  // as the sound starts
  };
  const std::vector<Case> cases{
      {"a first tap on the curve", [](ExplorerController& c) {
         c.PointerPress(Finger(onColumn, onRow));
         c.PointerRelease(Finger(onColumn, onRow));
       }, true},
      {"a mouse resting on the curve", [](ExplorerController& c) { c.PointerMove({0, 0, 0.6f, -0.8f}); }, true},
      {"a mouse that passed the curve", [](ExplorerController& c) {
         c.PointerMove({0, 0, 0.6f, -0.8f});
         c.PointerMove({0, 0, 0.5f, 0.5f});
         c.PointerPress({button::left, 0, 0.5f, 0.5f});
       }, false},
      {"a first tap off the curve", [](ExplorerController& c) {
         c.PointerPress(Finger(offColumn, offRow));
         c.PointerRelease(Finger(offColumn, offRow));
       }, false},
  };
  for (const Case& c : cases) {
    Fresh fresh(clock);
    c.before(fresh.explorer);
    const int chimes = fresh.window.chimes;
    fresh.explorer.SoundStarted();
    EXPECT_EQ(fresh.window.chimes - chimes, c.chimes ? 1 : 0) << c.name;
  }
}

// A mark made at the probe shows at once: the pencil that rides the probe
// stands aside until the probe moves, and the values stay yellow. The mouse's
// pencil is the learner's own pointer, moved aside by hand, and stays.
TEST_F(ControllerTest, AMarkAtTheProbeIsNotHiddenByThePencil) {
  const auto Index = [](std::string_view name) {
    const auto buttons = GraphButtons();
    return static_cast<int>(std::ranges::find(buttons, name, &GraphButton::name) - buttons.begin());
  };
  struct Case {
    const char* name;
    std::function<void(ExplorerController&)> mark;
    PointerShape after;
  };
  const std::vector<Case> cases{
      {"a finger's tap", [](ExplorerController& c) {
         c.PointerPress(Finger(onColumn, onRow));
         c.PointerRelease(Finger(onColumn, onRow));
       }, PointerShape::Crosshair},
      {"a pen that never hovered", [](ExplorerController& c) {
         c.PointerPress(Finger(onColumn, onRow, 3, PointerKind::Pen));
         c.PointerRelease(Finger(onColumn, onRow, 3, PointerKind::Pen));
       }, PointerShape::Crosshair},
      {"the mark button, stepped onto the curve", [&](ExplorerController& c) {
         c.PointerPress(Finger(offColumn, offRow));
         c.PointerRelease(Finger(offColumn, offRow));
         for (int i = 0; i < 7; ++i) c.GraphButtonClick(Index("StepLeft"));
         c.GraphButtonClick(Index("ProbeMark"));
       }, PointerShape::Crosshair},
      {"Space at the keyboard's probe", [](ExplorerController& c) {
         c.KeyPress(GraphKey::Home, false);
         for (int i = 0; i < 98; ++i) c.KeyPress(GraphKey::Right, false);
         c.KeyPress(GraphKey::Press, false);
       }, PointerShape::Crosshair},
      {"the mouse", [](ExplorerController& c) {
         c.PointerMove({0, 0, 0.6f, -0.8f});
         c.PointerPress({button::left, 0, 0.6f, -0.8f});
       }, PointerShape::Pencil},
  };
  for (const Case& c : cases) {
    Fresh fresh(clock);
    c.mark(fresh.explorer);
    ASSERT_EQ(fresh.surface.Only(Op::Circle).size(), 1u) << c.name;
    EXPECT_EQ(fresh.surface.pointer, c.after) << c.name;
    EXPECT_EQ(fresh.window.valueColors[0], yellow) << c.name;
    EXPECT_EQ(fresh.window.chimes, 1) << c.name;
  }
  controller.PointerPress(Finger(onColumn, onRow));
  controller.PointerRelease(Finger(onColumn, onRow));
  Key(GraphKey::Down);
  Key(GraphKey::Up);
  EXPECT_EQ(surface.pointer, PointerShape::Pencil) << "the next step on the curve brings the pencil back";
  EXPECT_EQ(window.chimes, 1) << "the probe never left the curve";
}

// The mouse presses as it always has: at once, where it is, and its button's
// release and a cancel change nothing.
TEST_F(ControllerTest, TheMouseMarksAsItPressesAndNotAgainAsItLetsGo) {
  MoveTo(0.6f, -0.8f);
  PressAt(0.6f, -0.8f);
  ASSERT_EQ(Discs().size(), 1u);
  controller.PointerRelease({button::left, 0, 0.6f, -0.8f});
  controller.PointerCancel({button::left, 0, 0.6f, -0.8f});
  EXPECT_EQ(Discs().size(), 1u);
  EXPECT_FALSE(aids.probeShown);
}

// A finger's moves tick at the pointer's pace, not at every step as the keys do.
TEST_F(ControllerTest, AFingersMovesTickAtThePointersPace) {
  Key(GraphKey::Tone);
  const auto before = aids.ticks.size();
  controller.PointerPress(Finger(100, 300));
  for (int i = 1; i < 10; ++i) controller.PointerMove(Finger(100 + i, 300));
  EXPECT_EQ(aids.ticks.size(), before + 1);
  clock.Advance(ExplorerController::tickSpacing);
  controller.PointerMove(Finger(120, 300));
  EXPECT_EQ(aids.ticks.size(), before + 2);
}

// After a finger, the buttons that stand in for the graph's keys step the
// probe on from where the finger left it, one pixel at a time, so that a
// fingertip reaches every pixel of the curve's band; they press, toggle the
// tone and open help as the keys do.
TEST_F(ControllerTest, TheGraphsButtonsDoWhatItsKeysDoFromWhereTheFingerLeftTheProbe) {
  const auto Index = [](std::string_view name) {
    const auto buttons = GraphButtons();
    const auto at = std::ranges::find_if(buttons, [&](const GraphButton& b) { return name == b.name; });
    EXPECT_NE(at, buttons.end()) << name;
    return static_cast<int>(at - buttons.begin());
  };
  controller.PointerPress(Finger(offColumn, offRow));
  controller.PointerRelease(Finger(offColumn, offRow));
  ASSERT_TRUE(Discs().empty());
  for (int i = 0; i < 7; ++i) controller.GraphButtonClick(Index("StepLeft"));
  EXPECT_EQ(aids.probeX, 313);
  EXPECT_EQ(window.valueColors[0], yellow);
  EXPECT_EQ(aids.said.back(), aids.described.graph) << "a screen reader hears each step";
  controller.GraphButtonClick(Index("ProbeMark"));
  EXPECT_EQ(Discs().size(), 1u);
  controller.GraphButtonClick(Index("StepUp"));
  controller.GraphButtonClick(Index("StepDown"));
  controller.GraphButtonClick(Index("StepRight"));
  EXPECT_EQ(aids.probeX, 314);
  EXPECT_EQ(aids.probeY, 215);
  controller.GraphButtonClick(Index("ProbeHome"));
  EXPECT_EQ(aids.probeX, graphPixels / 2);
  controller.GraphButtonClick(Index("ToneButton"));
  EXPECT_TRUE(controller.toneOn());
  controller.GraphButtonClick(Index("HelpButton"));
  EXPECT_EQ(aids.helps.size(), 1u);
  const auto said = aids.said.size();
  controller.GraphButtonClick(-1);
  controller.GraphButtonClick(static_cast<int>(GraphButtons().size()));
  EXPECT_EQ(aids.said.size(), said);
  for (const GraphButton& b : GraphButtons()) {
    EXPECT_FALSE(b.caption.original.empty()) << b.name;
    EXPECT_FALSE(b.spoken.original.empty()) << b.name;
    if (!b.shownBy) continue;
    // The label read with it is the form's, and shows what it turned on (the tone, on by now).
    const auto controls = FormControls();
    const auto shown = std::ranges::find_if(controls, [&](const Control& c) { return std::string_view(c.name) == b.shownBy; });
    ASSERT_NE(shown, controls.end()) << b.name;
    ASSERT_EQ(shown->kind, Kind::Label) << b.name;
    EXPECT_FALSE(window.Text(static_cast<TextLabel>(shown->slot)).empty()) << b.name;
  }
}

}  // namespace
}  // namespace mirelka
