#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <thread>

#include "curves/curve_catalogue.h"
#include "explorer/qt/graph_box.h"
#include "explorer/qt/form.h"
#include "explorer/qt/main_window.h"
#include "graph/graph_view.h"
#include "window_driver.h"

namespace {

using namespace mirelka;

// Tracing each curve into the real backing image.
void BM_DrawFunctionGraph(benchmark::State& state) {
  const auto index = static_cast<std::int16_t>(state.range(0));
  GraphBox box(QSize(430, 430), nullptr);
  GraphView view(box, {0, 0, 250});
  view.DrawAxes(index);
  for (auto _ : state) DrawFunctionGraph(index, curve(index).axisExtent, view);
}
BENCHMARK(BM_DrawFunctionGraph)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond);

// One pointer move through the shown window: readouts, colours, pointer shape
// and the repaint of what changed. The moves cross the unit circle, so the
// colours and the pointer change too. Argument 0: moves shown as the window
// shows them, at most once a frame. 1: a frame for every move. 2: a frame for
// every move after 16 ms of idleness, as when the pointer moves at the screen's
// rate, when the code of a frame is no longer in the caches (300 moves).
void BM_PointerMove(benchmark::State& state) {
  const auto mode = state.range(0);
  fakes::WindowDriver driver;
  MainWindow& window = driver.window();
  window.show();
  QCoreApplication::processEvents();
  int step = 0;
  for (auto _ : state) {
    driver.Move(0.6 + 0.002 * (step % 40), -0.8);
    QCoreApplication::processEvents();
    if (mode == 2) {
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    ++step;
  }
}
BENCHMARK(BM_PointerMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerMove)->Arg(2)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Form::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
