#pragma once

#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QString>
#include <vector>

#include "graph/graph_surface.h"
#include "graph/kept_surface.h"

class QTouchEvent;

namespace mirelka {

// The drawing box of the graph: a GraphSurface over a persistent image kept at
// the screen's device-pixel resolution. Painting only copies from the image, so
// the drawing survives covering and minimising; only Clear erases it.
class GraphBox final : public QFrame, public GraphSurface {
 public:
  // `inner` is the drawing area in logical pixels, inside a sunken border of graphBorder pixels.
  GraphBox(QSize inner, QWidget* parent);

  // Shows the drawing area at another size, drawn again crisp at that size,
  // for a screen too small for the window; the listener hears of it.
  void SetShownSize(QSize shown);

  // The listener hears at once how large the drawing area is shown.
  void SetListener(PointerListener* listener);

  void Clear() override;
  void SetUserScale(double left, double top, double width, double height) override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Point(float x, float y, Rgb colour) override;
  void SetFillColor(Rgb colour) override { surface_.SetFillColor(colour); }
  void SetFillStyle(FillStyle style) override { surface_.SetFillStyle(style); }
  void Circle(float x, float y, float radius, Rgb colour) override;
  void SetPointer(PointerShape shape) override;

  // The keyboard's probe at a logical pixel of the drawing area, or none; it
  // and the focus frame show while the graph has the focus.
  void ShowProbe(bool shown, QPoint at);
  QPoint probe() const { return probe_; }
  bool exploring() const { return probeShown_ && hasFocus(); }
  // Where the probe's marker is drawn, in the box's coordinates.
  QRect ProbeRect() const;

  // Draws what was drawn again at a new device-pixel ratio, as on a move to a screen of another density.
  void AdoptPixelRatio(double dpr);

  // A copy of the drawing in device pixels, as painted.
  QImage image() const;
  // User units of a position in logical pixels within the drawing area.
  QPointF ToUser(QPointF logical) const;
  // Logical pixel coordinates (fractional) of a point in user units.
  QPointF ToLogical(double x, double y) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Asks for a paint of what the drawing changed.
  void ShowDamage();
  // What the probe's overlay may cover, its pencil with it.
  QRect ProbeArea() const;
  // The drawing's pixels as an image, without a copy.
  QImage View() const;
  PointerEvent ToEvent(const QMouseEvent& event, Qt::MouseButtons buttons) const;
  PointerEvent ToEvent(QPointF position, int buttons, Qt::KeyboardModifiers keys, PointerKind kind, int id) const;
  // Hands on each finger of a touch screen's event; false for what the box leaves to Qt.
  bool TouchEvent(QTouchEvent& event);

  KeptSurface surface_;
  QCursor pencil_;
  PointerListener* listener_ = nullptr;
  QPoint probe_;
  bool probeShown_ = false;
  std::vector<int> touching_;  // the fingers down on the box, which a cancel takes back
};

}  // namespace mirelka
