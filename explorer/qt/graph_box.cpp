#include "explorer/qt/graph_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "resources/pencil.xpm"

namespace mirelka {
namespace {

constexpr int borderWidth = 2;
constexpr int probeRadius = 4;  // logical pixels of the probe's marker
const QRgb background = qRgb(255, 255, 255);

QRgb ToQRgb(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

int ButtonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? button::left : 0) | (buttons & Qt::RightButton ? button::right : 0) |
         (buttons & Qt::MiddleButton ? button::middle : 0);
}

int ModifierBits(Qt::KeyboardModifiers keys) {
  return (keys & Qt::ShiftModifier ? modifier::shift : 0) | (keys & Qt::ControlModifier ? modifier::control : 0) |
         (keys & Qt::AltModifier ? modifier::alt : 0);
}

// Cuts the segment to the rectangle [0, w] × [0, h] (Liang–Barsky); false when
// nothing of it is inside. NaN fails every comparison and so is cut away. An end
// cut at an edge is put on that edge exactly, since from far outside the sum
// a + t·d keeps no precision; the clamp keeps every end inside whatever rounding did.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double w, double h) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1, w - x1, y1, h - y1};
  const double edge[4] = {0, w, 0, h};
  double t0 = 0, t1 = 1;
  int edge0 = -1, edge1 = -1;
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(q[i]) || !std::isfinite(p[i])) return false;
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0 && t > t0) {
      t0 = t;
      edge0 = i;
    } else if (p[i] > 0 && t < t1) {
      t1 = t;
      edge1 = i;
    }
  }
  if (!(t0 <= t1)) return false;
  const auto at = [&](double t, int onEdge, double& x, double& y) {
    x = x1 + t * dx;
    y = y1 + t * dy;
    if (onEdge >= 0) (onEdge < 2 ? x : y) = edge[onEdge];
    x = std::clamp(x, 0.0, w);
    y = std::clamp(y, 0.0, h);
  };
  double ax = 0, ay = 0, bx = 0, by = 0;
  at(t0, edge0, ax, ay);
  at(t1, edge1, bx, by);
  x1 = ax, y1 = ay, x2 = bx, y2 = by;
  return true;
}

}  // namespace

GraphBox::GraphBox(QSize inner, QWidget* parent)
    : QFrame(parent), inner_(inner), pencil_(QPixmap(pencil_xpm), 14, 17) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(borderWidth);
  setFixedSize(inner + QSize(2 * borderWidth, 2 * borderWidth));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  probe_ = QPoint(inner.width() / 2, inner.height() / 2);
  dpr_ = devicePixelRatioF();
  image_ = QImage((QSizeF(inner_) * dpr_).toSize(), QImage::Format_RGB32);
  image_.fill(background);
}

void GraphBox::AdoptDevicePixelRatio() {
  const double dpr = devicePixelRatioF();
  if (dpr == dpr_) return;
  // Moved to a screen of another density: keep the drawing, at the new resolution.
  dpr_ = dpr;
  image_ = image_.scaled((QSizeF(inner_) * dpr_).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPointF GraphBox::ToUser(QPointF logical) const {
  return {left_ + logical.x() / inner_.width() * width_, top_ + logical.y() / inner_.height() * height_};
}

QPointF GraphBox::ToLogical(double x, double y) const {
  return {(x - left_) / width_ * inner_.width(), (y - top_) / height_ * inner_.height()};
}

void GraphBox::Clear() {
  image_.fill(background);
  update();
}

void GraphBox::SetUserScale(double left, double top, double width, double height) {
  if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(width) && std::isfinite(height)) ||
      width == 0 || height == 0)
    return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void GraphBox::PutLogicalPixel(int column, int row, QRgb colour) {
  if (column < 0 || row < 0 || column >= inner_.width() || row >= inner_.height()) return;
  const int x0 = static_cast<int>(column * dpr_), x1 = std::min(image_.width(), static_cast<int>((column + 1) * dpr_));
  const int y0 = static_cast<int>(row * dpr_), y1 = std::min(image_.height(), static_cast<int>((row + 1) * dpr_));
  for (int y = y0; y < y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x0, line + std::max(x0, x1), colour);
  }
}

void GraphBox::UpdateLogical(QRectF area) {
  update(area.toAlignedRect().adjusted(-1, -1, 1, 1).translated(contentsRect().topLeft()));
}

void GraphBox::Point(float x, float y, Rgb colour) {
  const QPointF at = ToLogical(x, y);
  if (!(at.x() >= 0 && at.x() < inner_.width() && at.y() >= 0 && at.y() < inner_.height())) return;
  const auto column = static_cast<int>(at.x()), row = static_cast<int>(at.y());
  PutLogicalPixel(column, row, ToQRgb(colour));
  UpdateLogical(QRectF(column, row, 1, 1));
}

void GraphBox::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  const QPointF from = ToLogical(x1, y1), to = ToLogical(x2, y2);
  double ax = from.x(), ay = from.y(), bx = to.x(), by = to.y();
  // Cut to the area first, so the pixel walk below is short and its integers
  // cannot overflow.
  if (!ClipSegment(ax, ay, bx, by, inner_.width(), inner_.height())) return;
  int cx = static_cast<int>(ax), cy = static_cast<int>(ay);
  const int ex = static_cast<int>(bx), ey = static_cast<int>(by);
  const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
  const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
  int error = dx + dy;
  const QRgb rgb = ToQRgb(colour);
  for (;;) {
    PutLogicalPixel(cx, cy, rgb);
    if (cx == ex && cy == ey) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += sx;
    }
    if (twice <= dx) {
      error += dx;
      cy += sy;
    }
  }
  UpdateLogical(QRectF(QPointF(ax, ay), QPointF(bx, by)).normalized());
}

void GraphBox::PutDeviceSpan(int row, double from, double to, QRgb colour) {
  // Pixels whose centres lie in [from, to], cut to the image.
  const double first = std::max(0.0, std::ceil(from - 0.5));
  const double last = std::min(image_.width() - 1.0, std::floor(to - 0.5));
  if (!(first <= last)) return;
  auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
  std::fill(line + static_cast<int>(first), line + static_cast<int>(last) + 1, colour);
}

void GraphBox::Circle(float x, float y, float radius, Rgb colour) {
  const QPointF centre = ToLogical(x, y);
  const double outer = static_cast<double>(radius) / width_ * inner_.width() * dpr_;
  const double cx = centre.x() * dpr_, cy = centre.y() * dpr_;
  if (!(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(outer))) return;
  const double r = std::abs(outer);
  // The outline is one logical pixel wide; the rest is the inside.
  const double inside = std::max(0.0, r - dpr_);
  const double firstRow = std::max(0.0, std::ceil(cy - r - 0.5));
  const double lastRow = std::min(image_.height() - 1.0, std::floor(cy + r - 0.5));
  if (!(firstRow <= lastRow)) return;
  const QRgb edge = ToQRgb(colour), fill = ToQRgb(fillColor_);
  for (auto row = static_cast<int>(firstRow); row <= static_cast<int>(lastRow); ++row) {
    const double dy = row + 0.5 - cy;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    if (std::abs(dy) >= inside) {
      PutDeviceSpan(row, cx - half, cx + half, edge);
      continue;
    }
    const double inner = std::sqrt(inside * inside - dy * dy);
    PutDeviceSpan(row, cx - half, cx - inner, edge);
    PutDeviceSpan(row, cx + inner, cx + half, edge);
    if (fillStyle_ == FillStyle::Solid) PutDeviceSpan(row, cx - inner, cx + inner, fill);
  }
  UpdateLogical(QRectF((cx - r) / dpr_, (cy - r) / dpr_, 2 * r / dpr_, 2 * r / dpr_)
                    .intersected(QRectF(QPointF(0, 0), QSizeF(inner_))));
}

void GraphBox::SetPointer(PointerShape shape) {
  if (shape == pointer_) return;
  pointer_ = shape;
  if (shape == PointerShape::Pencil) setCursor(pencil_);
  else setCursor(Qt::CrossCursor);
}

void GraphBox::paintEvent(QPaintEvent* event) {
  AdoptDevicePixelRatio();
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inner = contentsRect();
  const QRect dirty = event->rect().intersected(inner);
  const QRectF source(QPointF(dirty.topLeft() - inner.topLeft()) * dpr_, QSizeF(dirty.size()) * dpr_);
  painter.drawImage(QRectF(dirty), image_, source);
  if (!hasFocus()) return;
  // The focus frame over the border, and the probe as an overlay: neither is
  // part of the drawing.
  painter.setPen(QPen(palette().color(QPalette::Highlight), borderWidth));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  const QPoint at = inner.topLeft() + probe_;
  painter.setPen(QPen(QColor(255, 0, 255), 1));
  painter.drawLine(at - QPoint(probeRadius, 0), at - QPoint(2, 0));
  painter.drawLine(at + QPoint(2, 0), at + QPoint(probeRadius, 0));
  painter.drawLine(at - QPoint(0, probeRadius), at - QPoint(0, 2));
  painter.drawLine(at + QPoint(0, 2), at + QPoint(0, probeRadius));
}

QRect GraphBox::ProbeRect() const {
  return QRect(contentsRect().topLeft() + probe_ - QPoint(probeRadius, probeRadius),
               QSize(2 * probeRadius + 1, 2 * probeRadius + 1));
}

PointerEvent GraphBox::ProbeEvent(int buttons, Qt::KeyboardModifiers keys) const {
  // The probe's pixel, as a pointer over it would report it.
  const QPointF user = ToUser(QPointF(probe_));
  return {buttons, ModifierBits(keys), static_cast<float>(user.x()), static_cast<float>(user.y())};
}

void GraphBox::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  QPoint to = probe_;
  switch (event->key()) {
    case Qt::Key_Left: to.rx() -= step; break;
    case Qt::Key_Right: to.rx() += step; break;
    case Qt::Key_Up: to.ry() -= step; break;
    case Qt::Key_Down: to.ry() += step; break;
    case Qt::Key_Home: to = ToLogical(0, 0).toPoint(); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (listener_) listener_->PointerPress(ProbeEvent(button::left, event->modifiers()));
      return;
    default:
      QFrame::keyPressEvent(event);
      return;
  }
  to.setX(std::clamp(to.x(), 0, inner_.width() - 1));
  to.setY(std::clamp(to.y(), 0, inner_.height() - 1));
  update(ProbeRect());
  probe_ = to;
  update(ProbeRect());
  if (listener_) listener_->PointerMove(ProbeEvent(0, event->modifiers()));
}

void GraphBox::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  update();
}

void GraphBox::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  update();
}

PointerEvent GraphBox::ToEvent(const QMouseEvent& event, Qt::MouseButtons buttons) const {
  const QPointF user = ToUser(event.position() - QPointF(contentsRect().topLeft()));
  return {ButtonBits(buttons), ModifierBits(event.modifiers()), static_cast<float>(user.x()),
          static_cast<float>(user.y())};
}

void GraphBox::mouseMoveEvent(QMouseEvent* event) {
  if (listener_) listener_->PointerMove(ToEvent(*event, event->buttons()));
}

void GraphBox::mousePressEvent(QMouseEvent* event) {
  if (listener_) listener_->PointerPress(ToEvent(*event, event->button()));
}

}  // namespace mirelka
