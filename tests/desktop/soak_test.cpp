#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <fstream>
#include <unistd.h>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "desktop/graph_box.h"
#include "desktop/main_window.h"
#include "window_driver.h"

namespace mirelka {
namespace {

// Passes every pointer event on to the controller, keeping the order they came in.
class Tap final : public PointerListener {
 public:
  explicit Tap(PointerListener& next) : next_(next) {}
  void PointerMove(const PointerEvent& event) override {
    moves.push_back(event.x);
    next_.PointerMove(event);
  }
  void PointerPress(const PointerEvent& event) override {
    ++presses;
    next_.PointerPress(event);
  }
  std::vector<float> moves;
  int presses = 0;

 private:
  PointerListener& next_;
};

long ResidentKib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Allowed growth of resident memory over the soak: room for caches that fill once
// (fonts, glyphs, the allocator's pools), far below what a leak per event would add.
constexpr long boundKib = 8 * 1024;

// A pixel of the graph whose readout is on the curve, in user units.
QPointF OnCurvePoint(GraphBox& box, int index) {
  for (int row = 0; row < 430; row += 2)
    for (int column = 0; column < 430; column += 2) {
      const QPointF user = box.ToUser(QPointF(column, row));
      if (ReadPointer(index, static_cast<float>(user.x()), static_cast<float>(user.y())).onCurve != 0) return user;
    }
  ADD_FAILURE() << "no point of curve " << index << " found";
  return {};
}

TEST(Soak, HundredThousandMovesSixThousandMarksFifteenHundredCurves) {
  fakes::WindowDriver driver;
  MainWindow& window = driver.window();
  window.show();
  QTest::qWait(50);
  GraphBox& box = window.graphBox();
  Tap tap(driver.controller());
  box.SetListener(&tap);
  std::vector<QPointF> onCurve;
  for (int index = 0; index < curveCount; ++index) {
    window.findChild<QRadioButton*>(QStringLiteral("funcOption%1").arg(index))->click();
    onCurve.push_back(OnCurvePoint(box, index));
  }
  window.findChild<QRadioButton*>(QStringLiteral("funcOption0"))->click();
  QTest::qWait(50);
  const long before = ResidentKib();

  int curveChanges = 0;
  int marks = 0;
  std::vector<float> sent;
  sent.reserve(106000);
  for (int i = 0; i < 100000; ++i) {
    // Every curve in turn, then back to one already chosen, which changes nothing.
    if (i % 64 == 63 && curveChanges < 1500) {
      auto* option = window.findChild<QRadioButton*>(QStringLiteral("funcOption%1").arg(curveChanges % curveCount));
      option->click();
      ++curveChanges;
    }
    const int index = driver.controller().curveIndex();
    const double s = curve(index).axisExtent;
    const double x = s * (((i * 37) % 2001) / 1000.0 - 1.0);
    const double y = s * (((i * 53) % 2001) / 1000.0 - 1.0);
    driver.Move(x, y);
    sent.push_back(static_cast<float>(x));
    if (i % 16 == 0 && marks < 6000) {
      const QPointF at = onCurve[index];
      driver.Move(at.x(), at.y());
      sent.push_back(static_cast<float>(at.x()));
      driver.Press(at.x(), at.y());
      ++marks;
    }
    if (i % 64 == 0) QCoreApplication::processEvents();
  }
  QTest::qWait(50);
  const long after = ResidentKib();
  box.SetListener(&driver.controller());

  ASSERT_EQ(tap.moves.size(), sent.size()) << "every move reached the controller";
  // Each move arrives as sent, give or take the rounding of its trip through pixels.
  int outOfPlace = 0;
  for (std::size_t i = 0; i < sent.size(); ++i) outOfPlace += std::abs(tap.moves[i] - sent[i]) > 1e-3f;
  EXPECT_EQ(outOfPlace, 0) << "moves lost, changed or out of order";
  EXPECT_EQ(tap.presses, 6000);
  // What shows is the answer to the last move.
  const auto* value = window.findChild<QLabel*>(QStringLiteral("position1_0"));
  EXPECT_EQ(value->text().toStdString(), FormatReadout(tap.moves.back()));
  std::printf("resident memory: %ld KiB after start-up, %ld KiB after the soak (+%ld KiB)\n", before, after,
              after - before);
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer keeps freed memory in quarantine, so resident memory says nothing of leaks here.
#else
  EXPECT_LE(after - before, boundKib);
#endif
}

}  // namespace
}  // namespace mirelka
