#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <fstream>

#include "desktop/form.h"
#include "window_driver.h"

namespace {

using namespace mirelka;

// The process's resident memory, from the kernel's count of its pages.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the allocator has handed out and not had back, large blocks it maps
// on their own too: unlike the resident pages, it falls when memory is freed.
double HeapMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct Growth {
  double resident = 0;
  double heap = 0;
};

// Adds what `step` grew the memory by to `growth`.
template <typename Step>
void Measure(Growth& growth, Step step) {
  const double resident = ResidentMiB(), heap = HeapMiB();
  step();
  growth.resident += ResidentMiB() - resident;
  growth.heap += HeapMiB() - heap;
}

}  // namespace

// The show-graph trace of one curve, again and again, in the real window on the
// offscreen platform, beside a floor of pointer moves that keep nothing,
// interleaved round by round in the same process. The first trace is left
// out: keeping one trace is what the drawing box is for.
// Usage: trace_memory [CURVE [ROUNDS]]
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int index = argc > 1 ? std::atoi(argv[1]) : 13;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 30;
  QApplication app(argc, argv);
  Form::InstallFontSubstitutes();
  fakes::WindowDriver driver;
  driver.window().show();
  driver.controller().FuncOptionClick(static_cast<std::int16_t>(index));
  driver.Show();
  const auto trace = [&] {
    driver.controller().DrawFunctionGraph();
    driver.Show();
  };
  trace();
  Growth traces, floor;
  for (int round = 1; round < rounds; ++round) {
    Measure(floor, [&] {
      for (int i = 0; i < 100; ++i) driver.Move(0.01 * (i % 50), 0.5);
      driver.Show();
    });
    Measure(traces, trace);
  }
  std::printf("Curve %d traced %d times in the window, growth over the last %d (MiB):\n", index, rounds, rounds - 1);
  std::printf("%-44s %10s %10s\n", "", "resident", "heap");
  std::printf("%-44s %10.3f %10.3f\n", "traces", traces.resident, traces.heap);
  std::printf("%-44s %10.3f %10.3f\n", "floor: 100 pointer moves a round", floor.resident, floor.heap);
  std::printf("%-44s %10.3f %10.3f\n", "whole process at the end", ResidentMiB(), HeapMiB());
  return 0;
}
