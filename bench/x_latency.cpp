#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "x_launch.h"

// x_latency SINGLES BURSTS PROGRAM [ARGS...]: starts PROGRAM under the current
// X display and times how soon its window's pixels change after the pointer
// moves, as the X server's DAMAGE extension reports it. Prints one line a sample:
//   single MS  from one move after the pointer rested to the first change;
//   burst MS   from the last of 20 to 27 moves 2 ms apart to the last change after it;
// with "none" for MS when nothing changed. What it watched goes to stderr.
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Inside Mirelka's drawing area (10..440 square) and anywhere in the yardsticks.
constexpr int areaOrigin = 20;
constexpr int areaSize = 400;
constexpr auto rest = 100ms;
// A motion ends at any moment of a frame, so the bursts' lengths step through
// one frame's worth of moves; bursts all of one length would all end at the
// same point of the window's frame and time only that point.
constexpr int burstMoves = 20;
constexpr int burstSpread = 8;
constexpr auto burstGap = 2ms;

struct Point {
  int x, y;
};

// Steps that never come back to a point soon, so every move shows something new.
Point Place(int step) { return {areaOrigin + (step * 37) % areaSize, areaOrigin + (step * 53 + 11) % areaSize}; }

class Watch {
 public:
  Watch(Display* display, Window window) : display_(display) {
    int error = 0;
    if (!XDamageQueryExtension(display, &damageEvent_, &error)) {
      std::fprintf(stderr, "x_latency: no DAMAGE extension\n");
      std::exit(1);
    }
    WatchTree(window);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &originX_, &originY_, &child);
    screen_ = XScreenNumberOfScreen(attributes.screen);
    XSync(display, False);
  }

  std::size_t Windows() const { return watched_.size(); }

  // Moves the pointer through the XTEST device, as a mouse would. Not waited
  // for: events read in along with a reply could not be placed in time.
  Clock::time_point Move(Point to) {
    const auto sent = Clock::now();
    XTestFakeMotionEvent(display_, screen_, originX_ + to.x, originY_ + to.y, CurrentTime);
    XFlush(display_);
    return sent;
  }

  // A request's round trip to the server: about how late an event may be read.
  double MedianRoundTripMs() {
    std::vector<double> trips;
    for (int i = 0; i < 51; ++i) {
      const auto sent = Clock::now();
      XSync(display_, False);
      trips.push_back(Ms(Clock::now() - sent));
    }
    const auto middle = trips.begin() + 25;
    std::nth_element(trips.begin(), middle, trips.end());
    return *middle;
  }

  // The time the next change to the window arrived, if one came before the deadline.
  std::optional<Clock::time_point> NextChange(Clock::time_point deadline) {
    while (true) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (IsChange(event)) return pendingSince_.value_or(Clock::now());
      }
      pendingSince_.reset();
      const auto now = Clock::now();
      if (now >= deadline) return std::nullopt;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      const auto wait = std::chrono::ceil<std::chrono::microseconds>(deadline - now).count();
      const timespec timeout{wait / 1000000, wait % 1000000 * 1000};
      if (ppoll(&connection, 1, &timeout, nullptr) > 0) pendingSince_ = Clock::now();
    }
  }

  // The last change before a quiet spell; nullopt if none came at all.
  std::optional<Clock::time_point> LastChangeBeforeQuiet(Clock::duration quiet) {
    std::optional<Clock::time_point> last;
    while (const auto change = NextChange((last ? *last : Clock::now()) + quiet)) last = change;
    return last;
  }

 private:
  // Qt widgets draw into their top-level window, but a native child has pixels of its own.
  void WatchTree(Window window) {
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    watched_.push_back(window);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) WatchTree(children[i]);
    if (children) XFree(children);
  }

  bool IsChange(const XEvent& event) const {
    if (event.type != damageEvent_ + XDamageNotify) return false;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    return std::find(watched_.begin(), watched_.end(), damage.drawable) != watched_.end();
  }

  Display* display_;
  int damageEvent_ = 0;
  int screen_ = 0;
  int originX_ = 0, originY_ = 0;
  std::vector<Window> watched_;
  // When the events in Xlib's queue were read from the connection.
  std::optional<Clock::time_point> pendingSince_;
};

void Print(const char* kind, const std::optional<Clock::time_point>& change, Clock::time_point from) {
  if (change)
    std::printf("%s %.3f\n", kind, Ms(*change - from));
  else
    std::printf("%s none\n", kind);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: x_latency SINGLES BURSTS PROGRAM [ARGS...]\n");
    return 2;
  }
  const int singles = std::atoi(argv[1]);
  const int bursts = std::atoi(argv[2]);
  // A program that never shows its window must not hold the whole comparison.
  alarm(600);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_latency: no display\n");
    return 1;
  }
  int xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
    std::fprintf(stderr, "x_latency: no XTEST extension\n");
    return 1;
  }
  const auto start = Clock::now();
  const Launched launched = LaunchAndWaitForWindow(display, argv + 3);
  const pid_t pid = launched.pid;
  const Window window = launched.window;
  Watch watch(display, window);

  // Settled: started a second ago, first painted, and the pointer over the window.
  std::this_thread::sleep_until(start + 1s);
  watch.Move(Place(0));
  watch.LastChangeBeforeQuiet(300ms);
  int idle = 0;
  for (const auto until = Clock::now() + 1s; watch.NextChange(until);) ++idle;
  const double roundTrip = watch.MedianRoundTripMs();

  int step = 1;
  for (int i = 0; i < singles; ++i) {
    const auto moved = watch.Move(Place(step++));
    Print("single", watch.NextChange(moved + 1s), moved);
    watch.LastChangeBeforeQuiet(rest);
  }

  for (int i = 0; i < bursts; ++i) {
    const auto first = Clock::now();
    Clock::time_point moved;
    const int moves = burstMoves + i % burstSpread;
    for (int k = 0; k < moves; ++k) {
      // Reading on between moves, so that no change is read late and taken for a later one's.
      while (watch.NextChange(first + k * burstGap)) {
      }
      moved = watch.Move(Place(step++));
    }
    const auto last = watch.LastChangeBeforeQuiet(rest);
    Print("burst", last && *last >= moved ? last : std::nullopt, moved);
    // The quiet spell after the last change is the rest before the next burst.
  }

  std::fprintf(stderr,
               "x_latency: watched %zu window(s); %d change(s) while the pointer rested for a second; "
               "a round trip to the server %.3f ms (median)\n",
               watch.Windows(), idle, roundTrip);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  return 0;
}
