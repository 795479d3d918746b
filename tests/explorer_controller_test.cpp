#include "explorer/explorer_controller.h"

#include <gtest/gtest.h>

#include "fakes/recording_surface.h"
#include "fakes/recording_window.h"

namespace mirelka {
namespace {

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

  RecordingWindow window;
  RecordingSurface surface;
  ExplorerController controller{window, surface};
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

TEST_F(ControllerTest, Command1EndsTheProgram) {
  controller.Command1Click();
  EXPECT_EQ(window.ends, 1);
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
  EXPECT_TRUE(window.ticks.empty()) << "ticks before the tone was asked for";
  controller.ToggleTone();
  EXPECT_EQ(window.announced.back(), "近さの音オン");
  for (const float x : {0.1f, 0.8f, 0.95f, 0.985f}) MoveTo(x, 0.0f);
  ASSERT_EQ(window.ticks.size(), 4u);
  for (std::size_t i = 1; i < window.ticks.size(); ++i) EXPECT_GT(window.ticks[i], window.ticks[i - 1]) << i;
  const int chimes = window.chimes;
  window.events.clear();
  MoveTo(1.0f, 0.0f);  // on the circle
  EXPECT_EQ(window.chimes, chimes + 1);
  EXPECT_EQ(window.ticks.size(), 4u) << "a tick on the curve";
  controller.PointerMove({0, 0, 0.5f, 0.0f, true});
  EXPECT_EQ(window.events.back(), "tick " + std::to_string(window.ticks.back()) + " probe");
  controller.ToggleTone();
  EXPECT_EQ(window.announced.back(), "近さの音オフ");
  MoveTo(0.3f, 0.0f);
  EXPECT_EQ(window.ticks.size(), 5u);
}

TEST_F(ControllerTest, WhereNoSoundCanPlayTheToneIsNotOfferedAndSaysSo) {
  window.toneOffered = false;
  controller.ToggleTone();
  EXPECT_FALSE(controller.toneOn());
  EXPECT_EQ(window.announced.back(), "音を鳴らせないため、近さの音は使えません");
  MoveTo(0.5f, 0.0f);
  EXPECT_TRUE(window.ticks.empty());
}

}  // namespace
}  // namespace mirelka
