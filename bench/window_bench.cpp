#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <thread>

#include "curves/curve_catalogue.h"
#include "desktop/graph_box.h"
#include "desktop/form.h"
#include "desktop/main_window.h"
#include "graph/graph_view.h"
#include "window_driver.h"

namespace {

using namespace mirelka;

// Counts the paint events a widget receives.
class PaintCount final : public QObject {
 public:
  explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// Runs the event loop until the widget has painted again, as the window does
// after a change, and waits for the window system to have taken the pixels;
// false if it has not painted within a second.
bool Repainted(const PaintCount& count) {
  const int before = count.paints;
  QElapsedTimer waited;
  waited.start();
  while (count.paints == before && waited.elapsed() < 1000) QCoreApplication::processEvents();
  QGuiApplication::sync();
  return count.paints != before;
}

// The shown window, once on the screen.
MainWindow& Shown(fakes::WindowDriver& driver) {
  MainWindow& window = driver.window();
  window.show();
  QElapsedTimer waited;
  waited.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  return window;
}

// Tracing each curve in the shown window, as the show-graph command does, up to
// its pixels painted and taken by the window system: every stroke marks a
// rectangle of the widget for repainting, which a hidden widget skips. The
// axes are drawn afresh before each trace, untimed.
void BM_DrawFunctionGraph(benchmark::State& state) {
  const auto index = static_cast<std::int16_t>(state.range(0));
  fakes::WindowDriver driver;
  Shown(driver);
  const PaintCount count(driver.graph());
  GraphView view(driver.graph(), {0, 0, 250});
  for (auto _ : state) {
    state.PauseTiming();
    view.DrawAxes(index);
    const bool axesShown = Repainted(count);
    state.ResumeTiming();
    DrawFunctionGraph(index, curve(index).axisExtent, view);
    if (!axesShown || !Repainted(count)) {
      state.SkipWithError("the graph was not repainted");
      break;
    }
  }
}
BENCHMARK(BM_DrawFunctionGraph)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond);

// One pointer move through the shown window: readouts, colours, pointer shape
// and the repaint of what changed. The moves cross the unit circle, so the
// colours and the pointer change too. Argument 0: moves back to back. 1: each
// move after 16 ms of idleness, as when the pointer moves at the screen's rate,
// when the code of a move is no longer in the caches (300 moves).
void BM_PointerMove(benchmark::State& state) {
  const bool rested = state.range(0) != 0;
  fakes::WindowDriver driver;
  Shown(driver);
  int step = 0;
  for (auto _ : state) {
    driver.Move(0.6 + 0.002 * (step % 40), -0.8);
    driver.Show();
    if (rested) {
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    ++step;
  }
}
BENCHMARK(BM_PointerMove)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerMove)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

// On the platform QT_QPA_PLATFORM names; compare.sh runs it under its X server.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Form::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
