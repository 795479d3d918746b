/*
 * Times the curve code without a window: reading the pointer's position on three of the curves,
 * and running the drawing recipe of each index from 0 to 13.
 */
#include <benchmark/benchmark.h>

#include "curves/curve_catalogue.h"
#include "curves/curve_tracing.h"
#include "curves/pointer_readout.h"

namespace {

using namespace mirelka;

void BM_ReadPointer(benchmark::State& state) {
  const auto index = static_cast<int>(state.range(0));
  float x = -1.9f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadPointer(index, x, 0.7f));
    // Sweeps x from -1.9 to about 1.9 and starts over, so successive reads differ.
    x = x > 1.9f ? -1.9f : x + 0.01f;
  }
}
BENCHMARK(BM_ReadPointer)->Arg(0)->Arg(9)->Arg(12);

// Adds up the coordinates it is given, so a recipe's output is used at almost no cost.
class CountingPlotter final : public CurvePlotter {
 public:
  void PlotCartesian(double X, double Y) override { sum += X + Y; }
  void PlotPolar(double r, double theta) override { sum += r + theta; }
  double sum = 0;
};

// The recipes alone, without drawing.
void BM_TraceRecipe(benchmark::State& state) {
  const auto index = static_cast<std::int16_t>(state.range(0));
  CountingPlotter plotter;
  for (auto _ : state) {
    DrawFunctionGraph(index, curve(index).axisExtent, plotter);
    benchmark::DoNotOptimize(plotter.sum);
  }
}
BENCHMARK(BM_TraceRecipe)->DenseRange(0, 13);

}  // namespace
