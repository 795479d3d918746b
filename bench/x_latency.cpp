#include <X11/Xlib.h>
#include <X11/Xutil.h>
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
#include <cmath>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "x_launch.h"

// x_latency SINGLES CROSSINGS BURSTS SEED PROGRAM [ARGS...]: starts PROGRAM
// under the current X display and times how soon its window's pixels change
// after the pointer moves, as the X server's DAMAGE extension reports it.
// Prints "cap MS" first, then one line a sample:
//   single MS    from one move after the pointer rested to the first change;
//   ordinary MS  from a move from rest between two points off Mirelka's first
//                curve to the first change of its values' boxes;
//   enter MS     the same for a move from rest onto the curve, which turns the
//                values yellow, shows the pencil and plays the chime;
//   burst MS     from the last move of a fast motion (moves 2 ms apart, of a
//                random length, SEED) to the last change after it;
// with "none" for MS when nothing changed within the cap: a slow sample, never
// a dropped one. Last, "yellow N M K": once the window had settled, the values
// showed yellow after N of the M entering moves and after K of the M ordinary
// ones; and "settled N M": after N of the M fast motions the window showed what
// a single move from rest to the motion's last point shows, so that the last
// change timed was the answer to the last move. What it watched goes to stderr.
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Inside Mirelka's drawing area (10..440 square) and anywhere in the yardsticks.
constexpr int areaOrigin = 20;
constexpr int areaSize = 400;
// A window's answer to a move is over once nothing changes for this long; the
// pointer rests as long between samples.
constexpr auto rest = 150ms;
// A move whose pixels have not changed by then counts as slower than any.
constexpr auto cap = 500ms;
// A motion ends at any moment of a frame, so its length is random over several
// frames, with its second move 2 to 4 ms after the first so that the length is
// not a whole number of gaps; motions all of one length would all end at the
// same point of a window's frame and time only that point.
constexpr int burstFewest = 8;
constexpr int burstMost = 40;
constexpr auto burstGap = 2ms;

struct Point {
  int x, y;
};

struct Box {
  int x, y, width, height;
  bool Meets(const XRectangle& area) const {
    return area.x < x + width && x < area.x + area.width && area.y < y + height && y < area.y + area.height;
  }
};

// Mirelka's two values' boxes, in the window's logical pixels.
constexpr Box valueBoxes[] = {{176, 532, 65, 21}, {384, 532, 65, 21}};

// Steps that never come back to a point soon, so every move shows something new.
Point Place(int step) { return {areaOrigin + (step * 37) % areaSize, areaOrigin + (step * 53 + 11) % areaSize}; }

// Mirelka's first curve, x² + y² = 1, in a view of ±2.2 over the 430 pixels
// of the drawing area from (10, 10); its band, |x² + y² − 1| < 0.02, is about
// two pixels wide.
constexpr int graphOrigin = 10;
constexpr double graphPixels = 430;
constexpr double viewHalf = 2.2;
double UserOf(int pixel) {
  return static_cast<float>(-viewHalf + (pixel - graphOrigin) / graphPixels * 2 * viewHalf);
}
Point AtRadius(double radius, double angle) {
  const double centre = graphOrigin + graphPixels / 2, scale = graphPixels / (2 * viewHalf);
  return {static_cast<int>(std::lround(centre + radius * scale * std::cos(angle))),
          static_cast<int>(std::lround(centre + radius * scale * std::sin(angle)))};
}
// The pixel nearest the curve by the angle, well inside its band.
Point OnCurve(int step) {
  const Point near = AtRadius(1, 0.7 + step * 2.4);
  Point best = near;
  double bestMiss = 1;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const double x = UserOf(near.x + dx), y = UserOf(near.y + dy);
      const double miss = std::abs(x * x + y * y - 1);
      if (miss < bestMiss) best = {near.x + dx, near.y + dy}, bestMiss = miss;
    }
  return best;
}
// Well off the curve, at a new radius each time, so that the left value's text changes.
Point OffCurve(int step) { return AtRadius(0.2 + 0.4 * ((step * 7) % 17) / 17.0, 0.3 + step * 1.9); }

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

  // The time the next change to the window arrived, if one came before the
  // deadline; with `within`, the next change that meets one of those boxes.
  std::optional<Clock::time_point> NextChange(Clock::time_point deadline, const Box* within = nullptr,
                                              std::size_t boxes = 0) {
    while (true) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (IsChange(event, within, boxes)) return pendingSince_.value_or(Clock::now());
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

  // The last change before a quiet spell, counting from `last`; nullopt if none came at all.
  std::optional<Clock::time_point> LastChangeBeforeQuiet(Clock::duration quiet,
                                                         std::optional<Clock::time_point> last = std::nullopt) {
    while (const auto change = NextChange((last ? *last : Clock::now()) + quiet)) last = change;
    return last;
  }

  // The window's pixels as they are now.
  std::vector<char> Pixels() {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, watched_.front(), &attributes);
    XImage* image = XGetImage(display_, watched_.front(), 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return pixels;
  }

  // Whether some pixel of the box is yellow, as the values are on the curve.
  bool ShowsYellow(const Box& box) {
    XImage* image = XGetImage(display_, watched_.front(), box.x, box.y, static_cast<unsigned>(box.width),
                              static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
    if (!image) return false;
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      if (!mask) return 0UL;
      while (!(mask & 1)) mask >>= 1, pixel >>= 1;
      return (pixel & mask) * 255 / mask;
    };
    bool yellow = false;
    for (int y = 0; y < box.height && !yellow; ++y)
      for (int x = 0; x < box.width && !yellow; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        yellow = channel(pixel, image->red_mask) > 200 && channel(pixel, image->green_mask) > 200 &&
                 channel(pixel, image->blue_mask) < 80;
      }
    XDestroyImage(image);
    return yellow;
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

  bool IsChange(const XEvent& event, const Box* within, std::size_t boxes) const {
    if (event.type != damageEvent_ + XDamageNotify) return false;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    if (!within) return std::find(watched_.begin(), watched_.end(), damage.drawable) != watched_.end();
    // Qt widgets draw into their top-level window, in its coordinates.
    return damage.drawable == watched_.front() && std::any_of(within, within + boxes, [&](const Box& box) {
             return box.Meets(damage.area);
           });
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
  if (argc < 6) {
    std::fprintf(stderr, "usage: x_latency SINGLES CROSSINGS BURSTS SEED PROGRAM [ARGS...]\n");
    return 2;
  }
  const int singles = std::atoi(argv[1]);
  const int crossings = std::atoi(argv[2]);
  const int bursts = std::atoi(argv[3]);
  std::mt19937 random(static_cast<std::mt19937::result_type>(std::strtoul(argv[4], nullptr, 10)));
  // A program that never shows its window must not hold the whole comparison.
  alarm(900);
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
  const Launched launched = LaunchAndWaitForWindow(display, argv + 5);
  const pid_t pid = launched.pid;
  const Window window = launched.window;
  Watch watch(display, window);
  std::printf("cap %.0f\n", Ms(cap));

  // Settled: started a second ago, first painted, and the pointer over the window.
  std::this_thread::sleep_until(start + 1s);
  watch.Move(OffCurve(0));
  watch.LastChangeBeforeQuiet(300ms);
  int idle = 0;
  for (const auto until = Clock::now() + 1s; watch.NextChange(until);) ++idle;
  const double roundTrip = watch.MedianRoundTripMs();

  int step = 1;
  for (int i = 0; i < singles; ++i) {
    const auto moved = watch.Move(Place(step++));
    Print("single", watch.NextChange(moved + cap), moved);
    watch.LastChangeBeforeQuiet(rest);
  }

  // Off the curve to off it, onto it, and off it again, each from rest.
  int yellow = 0, yellowOff = 0;
  watch.Move(OffCurve(0));
  watch.LastChangeBeforeQuiet(rest);
  for (int i = 0; i < crossings; ++i) {
    const auto moved = watch.Move(OffCurve(2 * i + 1));
    Print("ordinary", watch.NextChange(moved + cap, valueBoxes, std::size(valueBoxes)), moved);
    watch.LastChangeBeforeQuiet(rest);
    yellowOff += watch.ShowsYellow(valueBoxes[0]);
    const auto entered = watch.Move(OnCurve(i));
    Print("enter", watch.NextChange(entered + cap, valueBoxes, std::size(valueBoxes)), entered);
    watch.LastChangeBeforeQuiet(rest);
    yellow += watch.ShowsYellow(valueBoxes[0]);
    watch.Move(OffCurve(2 * i + 2));
    watch.LastChangeBeforeQuiet(rest);
  }

  int settled = 0;
  std::uniform_int_distribution<int> length(burstFewest, burstMost);
  std::uniform_real_distribution<double> lead(0, 1);
  for (int i = 0; i < bursts; ++i) {
    const int moves = length(random);
    const auto second = std::chrono::duration_cast<Clock::duration>(burstGap * (1 + lead(random)));
    const auto first = Clock::now();
    Clock::time_point moved;
    for (int k = 0; k < moves; ++k) {
      // Reading on between moves, so that no change is read late and taken for a later one's.
      while (k > 0 && watch.NextChange(first + second + (k - 1) * burstGap)) {
      }
      moved = watch.Move(Place(step++));
    }
    const auto answered = watch.NextChange(moved + cap);
    Print("burst", answered ? watch.LastChangeBeforeQuiet(rest, answered) : std::nullopt, moved);
    if (!answered) watch.LastChangeBeforeQuiet(rest);
    // Untimed: away and back from rest, which must show the same.
    const std::vector<char> shown = watch.Pixels();
    const Point end = Place(step - 1);
    watch.Move(Place(step++));
    watch.LastChangeBeforeQuiet(rest);
    watch.Move(end);
    watch.LastChangeBeforeQuiet(rest);
    settled += !shown.empty() && watch.Pixels() == shown;
  }
  std::printf("yellow %d %d %d\n", yellow, crossings, yellowOff);
  std::printf("settled %d %d\n", settled, bursts);

  std::fprintf(stderr,
               "x_latency: watched %zu window(s); %d change(s) while the pointer rested for a second; "
               "a round trip to the server %.3f ms (median)\n",
               watch.Windows(), idle, roundTrip);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  return 0;
}
