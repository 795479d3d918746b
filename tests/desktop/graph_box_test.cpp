#include "desktop/graph_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTouchEvent>
#include <utility>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "curves/curve_tracing.h"
#include "graph/graph_view.h"
#include "graph/raster_surface.h"

namespace mirelka {
namespace {

constexpr int side = 430;  // logical pixels of the drawing area
constexpr int border = 2;
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const Rgb blue{0, 0, 250};
const Rgb red{255, 0, 0};

struct Recorded final : PointerListener {
  void PointerMove(const PointerEvent& event) override { moves.push_back(event); }
  void PointerPress(const PointerEvent& event) override { presses.push_back(event); }
  void PointerRelease(const PointerEvent& event) override { releases.push_back(event); }
  void KeyPress(GraphKey key, bool shift) override { keys.emplace_back(key, shift); }
  void FocusChanged(GraphFocus focus) override { focus_.push_back(focus); }
  std::vector<PointerEvent> moves, presses, releases;
  std::vector<std::pair<GraphKey, bool>> keys;
  std::vector<GraphFocus> focus_;
};

// What reached the explorer, in order: what happened, what pointed, its id, and
// where, in whole logical pixels of the drawing area.
struct Logged final : PointerListener {
  void PointerMove(const PointerEvent& event) override { Log("move", event); }
  void PointerPress(const PointerEvent& event) override { Log("press", event); }
  void PointerRelease(const PointerEvent& event) override { Log("release", event); }
  void PointerCancel(const PointerEvent& event) override {
    log.push_back("cancel " + std::string(Name(event.kind)) + " " + std::to_string(event.id));
  }
  void Log(const char* what, const PointerEvent& event) {
    log.push_back(std::string(what) + " " + Name(event.kind) + " " + std::to_string(event.id) + " " +
                  std::to_string(std::lround(event.column)) + "," + std::to_string(std::lround(event.row)));
  }
  static const char* Name(PointerKind kind) {
    return kind == PointerKind::Touch ? "finger" : kind == PointerKind::Pen ? "pen" : "mouse";
  }
  std::vector<std::string> log;
};

class GraphBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.DrawAxes(0);  // the unit circle's view: −2.2 to 2.2
    dpr = box.image().width() / side;
  }
  // The colour of logical pixel (column, row), checked to be one colour over
  // all its device pixels.
  QRgb At(int column, int row) const {
    const QImage& image = box.image();
    const QRgb first = image.pixel(column * dpr, row * dpr);
    for (int dy = 0; dy < dpr; ++dy)
      for (int dx = 0; dx < dpr; ++dx) EXPECT_EQ(image.pixel(column * dpr + dx, row * dpr + dy), first);
    return first;
  }
  int CountOf(QRgb colour) const {
    int count = 0;
    const QImage& image = box.image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
  }
  void SendMouse(QEvent::Type type, QPointF inner, Qt::MouseButton which, Qt::MouseButtons held) {
    const QPointF local = inner + QPointF(border, border);
    QMouseEvent event(type, local, box.mapToGlobal(local), which, held, Qt::ShiftModifier);
    QApplication::sendEvent(&box, &event);
  }

  GraphBox box{QSize(side, side), nullptr};
  GraphView view{box, blue};
  int dpr = 1;
};

TEST_F(GraphBoxTest, KeepsItsImageAtTheScreensDevicePixelRatio) {
  EXPECT_EQ(box.image().size(), QSize(side, side) * box.devicePixelRatioF());
  EXPECT_EQ(box.size(), QSize(side + 2 * border, side + 2 * border));
  if (qgetenv("QT_SCALE_FACTOR") == "2") {
    EXPECT_EQ(box.devicePixelRatioF(), 2.0);
  }
}

TEST_F(GraphBoxTest, AxesAndTicksLandOnThePixelsTheGeometryGives) {
  // User 0 is at logical 215; ±2.1 at 9.77 and 420.23; tick k = 1 at 312.7,
  // k = −2 at 19.5; tick half-length 2/90 spans rows 212.8 to 217.2.
  for (int column = 9; column <= 420; ++column) ASSERT_EQ(At(column, 215), black) << column;
  EXPECT_EQ(At(8, 215), white);
  EXPECT_EQ(At(421, 215), white);
  EXPECT_EQ(At(215, 9), black);
  EXPECT_EQ(At(215, 420), black);
  EXPECT_EQ(At(214, 100), white);
  EXPECT_EQ(At(216, 100), white);
  for (const int column : {312, 19}) {
    for (int row = 212; row <= 217; ++row) EXPECT_EQ(At(column, row), black) << column << "," << row;
    EXPECT_EQ(At(column, 211), white);
    EXPECT_EQ(At(column, 218), white);
  }
  EXPECT_EQ(At(312, 205), white);
  EXPECT_EQ(At(313, 213), white) << "ticks are one pixel wide";
}

TEST_F(GraphBoxTest, PointAtYOneIsAboveTheAxis) {
  view.PlotCartesian(0, 1);
  EXPECT_EQ(At(215, 117), qRgb(0, 0, 250));  // user y = −1: (−1 + 2.2) / 4.4 · 430 = 117.3
  EXPECT_EQ(CountOf(qRgb(0, 0, 250)), dpr * dpr);
}

TEST_F(GraphBoxTest, MapsPointerPositionsToUserUnits) {
  const QPointF centre = box.ToUser(QPointF(side / 2.0, side / 2.0));
  EXPECT_NEAR(centre.x(), 0, 1e-12);
  EXPECT_NEAR(centre.y(), 0, 1e-12);
  const QPointF corner = box.ToUser(QPointF(0, 0));
  EXPECT_DOUBLE_EQ(corner.x(), -2.2);
  EXPECT_DOUBLE_EQ(corner.y(), -2.2);

  Recorded listener;
  box.SetListener(&listener);
  SendMouse(QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
  SendMouse(QEvent::MouseMove, {side / 2.0, side / 2.0}, Qt::NoButton, Qt::LeftButton);
  SendMouse(QEvent::MouseButtonPress, {side / 2.0, 0}, Qt::RightButton, Qt::RightButton | Qt::LeftButton);
  box.SetListener(nullptr);
  ASSERT_EQ(listener.moves.size(), 2u);
  EXPECT_EQ(listener.moves[0].x, -2.2f);
  EXPECT_EQ(listener.moves[0].y, -2.2f);
  EXPECT_EQ(listener.moves[0].button, 0);
  EXPECT_NEAR(listener.moves[1].x, 0, 1e-6);
  EXPECT_EQ(listener.moves[1].button, button::left);
  EXPECT_EQ(listener.moves[1].shift, modifier::shift);
  ASSERT_EQ(listener.presses.size(), 1u);
  EXPECT_EQ(listener.presses[0].button, button::right) << "a press reports the button pressed";
  EXPECT_EQ(listener.presses[0].y, -2.2f);
}

// A touch screen's and a pen's mouse events, as Qt makes them, reach the
// explorer as a finger's and a pen's, with the lift and the logical pixel.
TEST_F(GraphBoxTest, TellsAFingerAndAPenFromTheMouse) {
  const QPointingDevice touch("touch", 7, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                              QInputDevice::Capability::Position, 10, 0);
  const QPointingDevice pen("pen", 8, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position, 1, 0);
  Recorded listener;
  box.SetListener(&listener);
  const QPointF local = QPointF(100.5, 300.25) + QPointF(border, border);
  for (const QPointingDevice* device : {&touch, &pen, static_cast<const QPointingDevice*>(nullptr)}) {
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event = device ? QMouseEvent(type, local, local, box.mapToGlobal(local), Qt::LeftButton,
                                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                               Qt::NoModifier, device)
                                 : QMouseEvent(type, local, box.mapToGlobal(local), Qt::LeftButton,
                                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                               Qt::NoModifier);
      QApplication::sendEvent(&box, &event);
    }
  }
  box.SetListener(nullptr);
  ASSERT_EQ(listener.presses.size(), 3u);
  ASSERT_EQ(listener.releases.size(), 3u);
  const PointerKind kinds[] = {PointerKind::Touch, PointerKind::Pen, PointerKind::Mouse};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(listener.presses[i].kind, kinds[i]) << i;
    EXPECT_EQ(listener.releases[i].kind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(listener.releases[i].column, 100.5);
    EXPECT_DOUBLE_EQ(listener.releases[i].row, 300.25);
  }
}

// A touch screen's fingers come through Qt's own touch input each with its id,
// and with nothing of the mouse Qt makes of a touch left to it; a cancel, which
// names no finger, takes back every finger still down. A touchpad moves the
// mouse's pointer as it is touched: its touches stay Qt's, never a finger.
TEST_F(GraphBoxTest, TakesATouchScreensFingersAndLeavesATouchpadToTheMouse) {
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  Logged listener;
  box.SetListener(&listener);
  QPointingDevice* screen = QTest::createTouchDevice();
  const QPoint a(100 + border, 300 + border), b(120 + border, 280 + border), c(300 + border, 50 + border);
  const auto touch = [&] { return QTest::touchEvent(&box, screen); };
  touch().press(1, a, &box);
  touch().move(1, b, &box);
  touch().stationary(1).press(2, c, &box);
  touch().stationary(1).release(2, c, &box);
  touch().release(1, b, &box);
  for (const int tap : {3, 4}) {  // a double tap is two taps
    touch().press(tap, c, &box);
    touch().release(tap, c, &box);
  }
  touch().press(5, a, &box);
  touch().stationary(5).press(6, c, &box);
  QTouchEvent cancel(QEvent::TouchCancel, screen);
  QCoreApplication::sendEvent(&box, &cancel);
  EXPECT_TRUE(cancel.isAccepted());
  EXPECT_EQ(listener.log, (std::vector<std::string>{
                              "press finger 1 100,300", "move finger 1 120,280", "press finger 2 300,50",
                              "release finger 2 300,50", "release finger 1 120,280", "press finger 3 300,50",
                              "release finger 3 300,50", "press finger 4 300,50", "release finger 4 300,50",
                              "press finger 5 100,300", "press finger 6 300,50", "cancel finger 5",
                              "cancel finger 6"}));

  listener.log.clear();
  QPointingDevice* touchpad = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
  QTest::touchEvent(&box, touchpad).press(1, a, &box);
  QTest::touchEvent(&box, touchpad).move(1, b, &box);
  QTest::touchEvent(&box, touchpad).release(1, b, &box);
  QTouchEvent padCancel(QEvent::TouchCancel, touchpad);
  QCoreApplication::sendEvent(&box, &padCancel);
  box.SetListener(nullptr);
  box.hide();
  EXPECT_FALSE(padCancel.isAccepted());
  for (const std::string& event : listener.log) EXPECT_EQ(event.find("finger"), std::string::npos) << event;
}

TEST_F(GraphBoxTest, DrawingSurvivesHideAndShowAndIsPaintedFromTheImage) {
  view.PlotCartesian(1, 1);
  box.show();
  box.hide();
  box.show();
  const QImage painted = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  box.hide();
  const QRect inner(QPoint(border, border) * dpr, box.image().size());
  EXPECT_EQ(painted.copy(inner), box.image());
  EXPECT_EQ(At(312, 117), qRgb(0, 0, 250));
}

TEST_F(GraphBoxTest, ClearErasesEverything) {
  box.Clear();
  EXPECT_EQ(CountOf(white), box.image().width() * box.image().height());
}

TEST_F(GraphBoxTest, HugeAndNonFiniteCoordinatesDrawNothingOutsideAndNeverFail) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float big = std::numeric_limits<float>::max();
  const float outside[] = {inf, -inf, nan, big, -big, 1e20f, -1e20f, 1e5f, -1e5f, 2.3f};
  const int pixels = box.image().width() * box.image().height();
  box.Clear();
  box.SetFillColor(red);
  box.SetFillStyle(FillStyle::Solid);
  for (const float a : outside) {
    for (const float b : outside) {
      box.Point(a, b, red);
      box.Point(0, a, red);
      box.Circle(a, b, 0.05f, red);
      box.Circle(0, 0, nan, red);
      box.Circle(a, nan, big, red);
    }
  }
  EXPECT_EQ(CountOf(white), pixels) << "nothing of these lies inside";

  for (const float a : outside)
    for (const float b : outside) box.Line(a, b, b, a, red);
  const int reds = CountOf(qRgb(255, 0, 0));
  EXPECT_EQ(reds + CountOf(white), pixels);
  EXPECT_GT(reds, 0) << "lines from far outside through the view show inside it";

  box.Clear();
  box.Line(-big, 0, big, 0, red);
  for (int column = 0; column < side; ++column) ASSERT_EQ(At(column, 215), qRgb(255, 0, 0)) << column;
  EXPECT_EQ(CountOf(qRgb(255, 0, 0)), side * dpr * dpr);

  box.Circle(0, 0, big, red);  // a disc larger than the view covers all of it
  EXPECT_EQ(CountOf(qRgb(255, 0, 0)), pixels);
  box.SetUserScale(nan, 0, 1, 1);
  box.SetUserScale(0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(box.ToUser({0, 0}).x(), -2.2) << "an unusable scale is refused";
}

TEST_F(GraphBoxTest, CircleTakesItsRadiusInXUnitsAndTheFillAsSet) {
  box.SetUserScale(-2.2, -1.1, 4.4, 2.2);  // y twice as fine as x; the origin stays at the centre
  box.SetFillColor(red);
  box.SetFillStyle(FillStyle::Solid);
  box.Circle(0, 0, 0.5f, blue);  // 48.9 logical pixels either way
  EXPECT_EQ(At(215, 215), qRgb(255, 0, 0));
  // The centre lies on a pixel corner: the outline takes columns and rows 48.5 away.
  EXPECT_EQ(At(215 + 48, 216), qRgb(0, 0, 250));
  EXPECT_EQ(At(216, 215 - 49), qRgb(0, 0, 250));
  EXPECT_EQ(At(216, 215 - 50), white);
  EXPECT_EQ(At(215 + 50, 215), black) << "outside the disc the axis shows again";

  // 24.9 pixels: the outline, one logical pixel wide, covers the whole of the
  // pixel 24 to 25 out at either scale, and none of the one before.
  box.SetFillStyle(FillStyle::Transparent);
  box.Circle(0, 0, 0.255f, blue);
  EXPECT_EQ(At(215, 215), qRgb(255, 0, 0)) << "a transparent circle leaves its inside";
  EXPECT_EQ(At(215 + 23, 216), qRgb(255, 0, 0)) << "a transparent circle leaves its inside";
  EXPECT_EQ(At(215 + 24, 216), qRgb(0, 0, 250));
}

// The graph hands on the keys it answers, with Shift, and how it gained the focus.
TEST_F(GraphBoxTest, HandsOnItsKeysAndHowTheFocusCame) {
  Recorded listener;
  box.SetListener(&listener);
  const auto key = [&](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(&box, &press);
  };
  EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
  key(Qt::Key_Right);
  key(Qt::Key_Up, Qt::ShiftModifier);
  key(Qt::Key_Left);
  key(Qt::Key_Down);
  key(Qt::Key_Home);
  key(Qt::Key_Space);
  key(Qt::Key_Return);
  key(Qt::Key_Enter);
  key(Qt::Key_T);
  key(Qt::Key_A);  // not the graph's
  const std::vector<std::pair<GraphKey, bool>> keys{
      {GraphKey::Right, false}, {GraphKey::Up, true},     {GraphKey::Left, false},
      {GraphKey::Down, false},  {GraphKey::Home, false},  {GraphKey::Press, false},
      {GraphKey::Press, false}, {GraphKey::Press, false}, {GraphKey::Tone, false}};
  EXPECT_EQ(listener.keys, keys);
  for (const Qt::FocusReason reason :
       {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason, Qt::ActiveWindowFocusReason}) {
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(&box, &in);
  }
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&box, &out);
  box.SetListener(nullptr);
  EXPECT_EQ(listener.focus_, (std::vector<GraphFocus>{GraphFocus::ByKeyboard, GraphFocus::ByKeyboard,
                                                       GraphFocus::ByMouse, GraphFocus::Other, GraphFocus::Lost}));
  EXPECT_TRUE(listener.moves.empty()) << "keys move no pointer of their own";
}

// The graph has the focus and is told how it came, as the window would tell it.
void FocusBy(GraphBox& box, Qt::FocusReason reason) {
  box.activateWindow();
  box.setFocus();
  QApplication::processEvents();
  QFocusEvent in(QEvent::FocusIn, reason);
  QApplication::sendEvent(&box, &in);
}

// The probe and the focus frame are an overlay while the graph has the focus,
// never part of the drawing.
TEST_F(GraphBoxTest, ProbeAndFocusFrameShowOnlyOnScreenNotInTheDrawing) {
  const QImage before = box.image();
  box.show();
  box.ShowProbe(true, QPoint(215, 215));
  FocusBy(box, Qt::TabFocusReason);
  ASSERT_TRUE(box.hasFocus());
  const QImage painted = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  box.clearFocus();
  const QImage unfocused = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  box.hide();
  EXPECT_EQ(box.image(), before);
  const QPoint probe = (QPoint(border, border) + box.probe() + QPoint(3, 0)) * dpr;
  EXPECT_EQ(painted.pixel(probe), qRgb(255, 0, 255));
  EXPECT_EQ(unfocused.pixel(probe), qRgb(0, 0, 0)) << "the probe outlasts the focus";
  EXPECT_EQ(before.pixel(probe - QPoint(border, border) * dpr), qRgb(0, 0, 0)) << "the axis lies under the probe";
  box.Clear();
  EXPECT_EQ(CountOf(qRgb(255, 0, 255)), 0);
}

// A move to a screen of another density draws the axes, the trace and the
// marks again, exactly as a box made at the new ratio would have drawn them.
TEST_F(GraphBoxTest, ANewPixelRatioDrawsTheDrawingAgainAtIt) {
  const auto draw = [](GraphSurface& surface) {
    GraphView trace(surface, blue);
    trace.DrawAxes(0);
    DrawFunctionGraph(0, 2, trace);
    surface.SetFillColor(red);
    surface.SetFillStyle(FillStyle::Solid);
    surface.Circle(0.6f, -0.8f, 0.02f, red);
  };
  draw(box);
  box.AdoptPixelRatio(2.0 * dpr);
  RasterSurface fresh(side, side, 2.0 * dpr, PixelOrder::Argb32);
  draw(fresh);
  const QImage image = box.image();
  ASSERT_EQ(image.size(), QSize(fresh.width(), fresh.height()));
  int differ = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      differ += image.pixel(x, y) != fresh.pixels()[static_cast<std::size_t>(y) * fresh.width() + x];
  EXPECT_EQ(differ, 0);
}

TEST_F(GraphBoxTest, PointerIsACrosshairOrThePencil) {
  EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);
  box.SetPointer(PointerShape::Pencil);
  EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(box.cursor().hotSpot(), QPoint(14, 17));
  EXPECT_EQ(box.cursor().pixmap().size(), QSize(32, 32));
  box.SetPointer(PointerShape::Crosshair);
  EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);
}

}  // namespace
}  // namespace mirelka
