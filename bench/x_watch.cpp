#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "x_launch.h"

// x_watch MOVES PROGRAM [ARGS...]: starts PROGRAM under the current X display
// and prints, on one line, milliseconds from start to its window being mapped
// and to its first paint, its resident memory in KiB a second after start, and
// its CPU milliseconds and context switches for MOVES pointer moves over the
// window at 125 a second.
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Read>
void ForEachThread(pid_t pid, Read read) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task"))
    read(task.path());
}

// CPU time of all the process's threads, in nanoseconds.
long long CpuNs(pid_t pid) {
  long long total = 0;
  ForEachThread(pid, [&](const std::filesystem::path& task) {
    std::ifstream stat(task / "schedstat");
    long long ns = 0;
    if (stat >> ns) total += ns;
  });
  return total;
}

// Context switches of all the process's threads: each is a wake-up.
long long Switches(pid_t pid) {
  long long total = 0;
  ForEachThread(pid, [&](const std::filesystem::path& task) {
    std::ifstream status(task / "status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::strtoll(line.c_str() + line.find(':') + 1, nullptr, 10);
  });
  return total;
}

long RssKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Painted once the window shows several colours (an unpainted window is one).
bool Painted(Display* display, Window window, int width, int height) {
  XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return false;
  std::set<unsigned long> colours;
  for (int y = 0; y < height && colours.size() < 3; y += 7)
    for (int x = 0; x < width && colours.size() < 3; x += 7) colours.insert(XGetPixel(image, x, y));
  XDestroyImage(image);
  return colours.size() >= 3;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: x_watch MOVES PROGRAM [ARGS...]\n");
    return 2;
  }
  const int moves = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_watch: no display\n");
    return 1;
  }
  const auto start = Clock::now();
  const Launched launched = LaunchAndWaitForWindow(display, argv + 2);
  const double mapped = MsSince(start);
  const pid_t pid = launched.pid;
  const Window window = launched.window;
  const int width = launched.width, height = launched.height;
  double painted = -1;
  while (MsSince(start) < 5000) {
    if (Painted(display, window, width, height)) {
      painted = MsSince(start);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }

  std::this_thread::sleep_until(start + std::chrono::seconds(1));
  const long rss = RssKib(pid);

  // 125 moves a second, as a common mouse reports them, on a fixed beat so that
  // the time the moves take does not slow it.
  const long long before = CpuNs(pid);
  const long long switchesBefore = Switches(pid);
  const auto firstMove = Clock::now();
  for (int i = 0; i < moves; ++i) {
    std::this_thread::sleep_until(firstMove + i * std::chrono::milliseconds(8));
    XWarpPointer(display, None, window, 0, 0, 0, 0, 20 + (i * 7) % 400, 20 + (i * 13) % 400);
    XSync(display, False);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const double cpuMs = static_cast<double>(CpuNs(pid) - before) / 1e6;
  const long long switches = Switches(pid) - switchesBefore;

  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%.1f %.1f %ld %.1f %lld\n", mapped, painted, rss, cpuMs, switches);
  return 0;
}
