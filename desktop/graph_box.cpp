#include "desktop/graph_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "explorer/form.h"
#include "resources/pencil.xpm"

namespace mirelka {
namespace {

constexpr int probeRadius = 4;  // logical pixels of the probe's marker
int ButtonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? button::left : 0) | (buttons & Qt::RightButton ? button::right : 0) |
         (buttons & Qt::MiddleButton ? button::middle : 0);
}

int ModifierBits(Qt::KeyboardModifiers keys) {
  return (keys & Qt::ShiftModifier ? modifier::shift : 0) | (keys & Qt::ControlModifier ? modifier::control : 0) |
         (keys & Qt::AltModifier ? modifier::alt : 0);
}

// Qt makes mouse events of a pen, and of a touch where the platform gives no
// touch events; the device they came from says what pointed.
PointerKind KindOf(const QPointingDevice* device) {
  if (device == nullptr) return PointerKind::Mouse;
  switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen: return PointerKind::Touch;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush: return PointerKind::Pen;
    default: return PointerKind::Mouse;
  }
}

std::optional<GraphKey> KeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left: return GraphKey::Left;
    case Qt::Key_Right: return GraphKey::Right;
    case Qt::Key_Up: return GraphKey::Up;
    case Qt::Key_Down: return GraphKey::Down;
    case Qt::Key_Home: return GraphKey::Home;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return GraphKey::Press;
    case Qt::Key_T: return GraphKey::Tone;
    default: return std::nullopt;
  }
}

}  // namespace

GraphBox::GraphBox(QSize inner, QWidget* parent)
    : QFrame(parent),
      surface_(inner.width(), inner.height(), devicePixelRatioF(), PixelOrder::Argb32),
      pencil_(QPixmap(pencil_xpm), 14, 17) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The sunken border's lit sides would be white on a pale window and vanish.
  QPalette edges = palette();
  edges.setColor(QPalette::Light, edges.color(QPalette::Mid));
  setPalette(edges);
  setLineWidth(graphBorder);
  setFixedSize(inner + QSize(2 * graphBorder, 2 * graphBorder));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  // Every finger with its own id, and a cancel as a cancel, not as the mouse Qt makes of the first finger.
  setAttribute(Qt::WA_AcceptTouchEvents);
  surface_.raster().TakeDamage();
}

void GraphBox::SetListener(PointerListener* listener) {
  listener_ = listener;
  if (listener_) listener_->GraphResized(surface_.raster().logicalWidth());
}

void GraphBox::SetShownSize(QSize shown) {
  if (shown == contentsRect().size() || shown.isEmpty()) return;
  setFixedSize(shown + QSize(2 * graphBorder, 2 * graphBorder));
  surface_.Resize(shown.width(), shown.height());
  surface_.raster().TakeDamage();
  update();
  if (listener_) listener_->GraphResized(shown.width());
}

QImage GraphBox::View() const {
  const RasterSurface& raster = surface_.raster();
  QImage view(reinterpret_cast<const uchar*>(raster.pixels().data()), raster.width(), raster.height(),
              static_cast<qsizetype>(raster.width()) * 4, QImage::Format_RGB32);
  view.setDevicePixelRatio(raster.ratio());
  return view;
}

QImage GraphBox::image() const { return View().copy(); }

void GraphBox::AdoptPixelRatio(double dpr) {
  if (dpr == surface_.raster().ratio()) return;
  surface_.AdoptRatio(dpr);
  ShowDamage();
}

QPointF GraphBox::ToUser(QPointF logical) const {
  const auto user = surface_.raster().ToUser(logical.x(), logical.y());
  return {user.x, user.y};
}

QPointF GraphBox::ToLogical(double x, double y) const {
  const auto logical = surface_.raster().ToLogical(x, y);
  return {logical.x, logical.y};
}

// The surface's damage grows until the next paint takes it: thousands of a
// trace's points as rectangles of their own would make Qt merge a region of thousands.
void GraphBox::ShowDamage() {
  const PixelRect area = surface_.raster().damage();
  if (area.IsEmpty()) return;
  update(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top).translated(contentsRect().topLeft()));
}

void GraphBox::Clear() {
  surface_.Clear();
  ShowDamage();
}

void GraphBox::SetUserScale(double left, double top, double width, double height) {
  surface_.SetUserScale(left, top, width, height);
}

void GraphBox::Point(float x, float y, Rgb colour) {
  surface_.Point(x, y, colour);
  ShowDamage();
}

void GraphBox::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  surface_.Line(x1, y1, x2, y2, colour);
  ShowDamage();
}

void GraphBox::Circle(float x, float y, float radius, Rgb colour) {
  surface_.Circle(x, y, radius, colour);
  ShowDamage();
}

void GraphBox::SetPointer(PointerShape shape) {
  if (shape == surface_.raster().pointer()) return;
  surface_.SetPointer(shape);
  if (shape == PointerShape::Pencil) setCursor(pencil_);
  else setCursor(Qt::CrossCursor);
  if (exploring()) update(ProbeArea());
}

void GraphBox::paintEvent(QPaintEvent* event) {
  AdoptPixelRatio(devicePixelRatioF());
  surface_.raster().TakeDamage();
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inner = contentsRect();
  const QRect dirty = event->rect().intersected(inner);
  const double dpr = surface_.raster().ratio();
  const QRectF source(QPointF(dirty.topLeft() - inner.topLeft()) * dpr, QSizeF(dirty.size()) * dpr);
  painter.drawImage(QRectF(dirty), View(), source);
  if (!exploring()) return;
  // The focus frame over the border, and the probe as an overlay: neither is
  // part of the drawing.
  painter.setPen(QPen(palette().color(QPalette::Highlight), graphBorder));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  const QPoint at = inner.topLeft() + probe_;
  painter.setPen(QPen(QColor(255, 0, 255), 1));
  painter.drawLine(at - QPoint(probeRadius, 0), at - QPoint(2, 0));
  painter.drawLine(at + QPoint(2, 0), at + QPoint(probeRadius, 0));
  painter.drawLine(at - QPoint(0, probeRadius), at - QPoint(0, 2));
  painter.drawLine(at + QPoint(0, 2), at + QPoint(0, probeRadius));
  // No pointer shows where the keys put the probe: on the curve it carries the pencil itself.
  if (surface_.raster().pointer() == PointerShape::Pencil) painter.drawPixmap(at - pencil_.hotSpot(), pencil_.pixmap());
}

QRect GraphBox::ProbeRect() const {
  return QRect(contentsRect().topLeft() + probe_ - QPoint(probeRadius, probeRadius),
               QSize(2 * probeRadius + 1, 2 * probeRadius + 1));
}

QRect GraphBox::ProbeArea() const {
  const QPoint corner = contentsRect().topLeft() + probe_ - pencil_.hotSpot();
  return ProbeRect().united(QRect(corner, pencil_.pixmap().deviceIndependentSize().toSize()));
}

void GraphBox::ShowProbe(bool shown, QPoint at) {
  if (shown == probeShown_ && at == probe_) return;
  if (probeShown_ != shown) {
    update();  // the focus frame comes or goes with the probe
  } else {
    update(ProbeArea());
  }
  probeShown_ = shown;
  probe_ = at;
  update(ProbeArea());
}

void GraphBox::keyPressEvent(QKeyEvent* event) {
  const std::optional<GraphKey> key = KeyOf(*event);
  if (!key) return QFrame::keyPressEvent(event);
  if (listener_) listener_->KeyPress(*key, (event->modifiers() & Qt::ShiftModifier) != 0);
}

void GraphBox::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  const GraphFocus focus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ? GraphFocus::ByKeyboard
                           : reason == Qt::MouseFocusReason                                  ? GraphFocus::ByMouse
                                                                                             : GraphFocus::Other;
  if (listener_) listener_->FocusChanged(focus);
  update();
}

void GraphBox::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  if (listener_) listener_->FocusChanged(GraphFocus::Lost);
  update();
}

PointerEvent GraphBox::ToEvent(const QMouseEvent& event, Qt::MouseButtons buttons) const {
  // Qt makes a mouse's events of the first touch point only: one finger.
  return ToEvent(event.position(), ButtonBits(buttons), event.modifiers(), KindOf(event.pointingDevice()), 0);
}

PointerEvent GraphBox::ToEvent(QPointF position, int buttons, Qt::KeyboardModifiers keys, PointerKind kind,
                               int id) const {
  const QPointF logical = position - QPointF(contentsRect().topLeft());
  const QPointF user = ToUser(logical);
  return {buttons, ModifierBits(keys), static_cast<float>(user.x()), static_cast<float>(user.y()),
          false, kind, id, logical.x(), logical.y()};
}

bool GraphBox::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      if (TouchEvent(*static_cast<QTouchEvent*>(event))) return true;
      break;
    default: break;
  }
  return QFrame::event(event);
}

bool GraphBox::TouchEvent(QTouchEvent& event) {
  // A touchpad's fingers move the mouse's pointer too: they are the mouse already.
  if (event.device() == nullptr || event.device()->type() != QInputDevice::DeviceType::TouchScreen) return false;
  event.accept();
  if (event.type() == QEvent::TouchCancel) {
    // Qt's cancel names no point: it takes back every finger the box was told of.
    for (const int id : std::exchange(touching_, {}))
      if (listener_) listener_->PointerCancel({.kind = PointerKind::Touch, .id = id});
    return true;
  }
  for (const QEventPoint& point : event.points()) {
    const int id = point.id();
    const PointerEvent touch = ToEvent(point.position(), button::left, event.modifiers(), PointerKind::Touch, id);
    switch (point.state()) {
      case QEventPoint::Pressed:
        touching_.push_back(id);
        if (listener_) listener_->PointerPress(touch);
        break;
      case QEventPoint::Updated:
        if (listener_) listener_->PointerMove(touch);
        break;
      case QEventPoint::Released:
        std::erase(touching_, id);
        if (listener_) listener_->PointerRelease(touch);
        break;
      default: break;
    }
  }
  return true;
}

void GraphBox::mouseMoveEvent(QMouseEvent* event) {
  if (listener_) listener_->PointerMove(ToEvent(*event, event->buttons()));
}

void GraphBox::mousePressEvent(QMouseEvent* event) {
  if (listener_) listener_->PointerPress(ToEvent(*event, event->button()));
}

void GraphBox::mouseReleaseEvent(QMouseEvent* event) {
  if (listener_) listener_->PointerRelease(ToEvent(*event, event->button()));
}

}  // namespace mirelka
