#pragma once

#include <cstdint>

namespace mirelka {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class FillStyle { Solid, Transparent };
enum class PointerShape { Crosshair, Pencil };

// Mouse buttons and modifier keys as bit sets, as pointer events report them.
namespace button {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int middle = 4;
}  // namespace button
namespace modifier {
inline constexpr int shift = 1;
inline constexpr int control = 2;
inline constexpr int alt = 4;
}  // namespace modifier

// What points: a finger hides what it touches, a pen may or may not report hovering.
enum class PointerKind { Mouse, Pen, Touch };

// A pointer event over the graph: the buttons held (or pressed), the modifier
// keys, and the position in user units and in logical pixels of the drawing area.
struct PointerEvent {
  int button = 0;
  int shift = 0;
  float x = 0;
  float y = 0;
  bool probe = false;  // the keyboard's probe rather than the mouse
  PointerKind kind = PointerKind::Mouse;
  int id = 0;  // tells fingers apart
  double column = 0;
  double row = 0;
};

// The keys the graph answers: the probe's steps, a press at the probe, and
// the closeness tone on or off.
enum class GraphKey { Left, Right, Up, Down, Home, Press, Tone };
// How the graph gained the focus, or that it lost it.
enum class GraphFocus { ByKeyboard, ByMouse, Other, Lost };

// What happens over the graph: the pointer, and the keyboard while it has the focus.
class PointerListener {
 public:
  virtual ~PointerListener() = default;
  virtual void PointerMove(const PointerEvent& event) = 0;
  virtual void PointerPress(const PointerEvent& event) = 0;
  // A button let go, a finger or pen lifted.
  virtual void PointerRelease(const PointerEvent& /*event*/) {}
  // The platform took the pointer back (a gesture, a palm, a lost device).
  virtual void PointerCancel(const PointerEvent& /*event*/) {}
  virtual void KeyPress(GraphKey /*key*/, bool /*shift*/) {}
  virtual void FocusChanged(GraphFocus /*focus*/) {}
  // The drawing area is now shown this many logical pixels across and down.
  virtual void GraphResized(int /*across*/) {}
};

// The drawing operations of the graph area. What is drawn persists until Clear.
// Coordinates are user units under the last SetUserScale; anything outside the
// visible area is clipped, whatever its value.
class GraphSurface {
 public:
  virtual ~GraphSurface() = default;
  virtual void Clear() = 0;
  // From now on user x runs from left to left + width across the inner area and
  // user y from top to top + height downwards.
  virtual void SetUserScale(double left, double top, double width, double height) = 0;
  virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  virtual void Point(float x, float y, Rgb colour) = 0;
  virtual void SetFillColor(Rgb colour) = 0;
  virtual void SetFillStyle(FillStyle style) = 0;
  // The radius is in user units of the x-axis; the outline is in `colour`, the
  // inside as the current fill colour and style say.
  virtual void Circle(float x, float y, float radius, Rgb colour) = 0;
  virtual void SetPointer(PointerShape shape) = 0;
};

}  // namespace mirelka
