#include "explorer/qt/graph_box.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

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

// What a screen reader says as the probe moves: a child of the graph that
// takes the focus, named with what is to be said. Each utterance is a new
// child, as readers say nothing of the focus they already have and, when
// behind, only the last of the focus changes waiting for them.
class ProbeAccessible final : public QAccessibleInterface {
 public:
  ProbeAccessible(GraphBox* box, QString name) : box_(box), name_(std::move(name)) {}

  bool isValid() const override { return box_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(box_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!box_) return {};
    const QRect marker = box_->ProbeRect();
    return {box_->mapToGlobal(marker.topLeft()), marker.size()};
  }
  // Readers speak no role of an indicator, only what it says.
  QAccessible::Role role() const override { return QAccessible::Indicator; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.readOnly = true;
    const QAccessibleInterface* graph = parent();
    state.focused = box_ && box_->hasFocus() && graph && graph->child(0) == this;
    state.invisible = !box_ || !box_->isVisible();
    return state;
  }

 private:
  QPointer<GraphBox> box_;
  QString name_;
};

// The graph is a chart to a screen reader: as a frame, which it is to Qt,
// readers take it for a window of its own and drop what it says. Its one
// child is the probe's last utterance, until the graph's focus comes or goes.
class GraphAccessible final : public QAccessibleWidget {
 public:
  explicit GraphAccessible(GraphBox* box) : QAccessibleWidget(box, QAccessible::Chart) {}
  ~GraphAccessible() override { Forget(); }

  int childCount() const override { return probe_ ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && probe_ ? QAccessible::accessibleInterface(probe_) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == this->child(0) ? 0 : -1;
  }

  // The one before stays until the next, for a reader still on it to find its way from.
  QAccessibleInterface* NewProbe(const QString& name) {
    if (previous_) QAccessible::deleteAccessibleInterface(previous_);
    previous_ = probe_;
    auto* probe = new ProbeAccessible(static_cast<GraphBox*>(widget()), name);
    probe_ = QAccessible::registerAccessibleInterface(probe);
    return probe;
  }
  void Forget() {
    for (QAccessible::Id* id : {&probe_, &previous_}) {
      if (*id) QAccessible::deleteAccessibleInterface(*id);
      *id = 0;
    }
  }

 private:
  QAccessible::Id probe_ = 0;  // ids start above INT_MAX
  QAccessible::Id previous_ = 0;
};

QAccessibleInterface* MakeGraphAccessible(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<GraphBox*>(object)) return new GraphAccessible(box);
  return nullptr;
}

GraphAccessible* AccessibleOf(GraphBox* box) {
  return dynamic_cast<GraphAccessible*>(QAccessible::queryAccessibleInterface(box));
}

}  // namespace

GraphBox::GraphBox(QSize inner, QWidget* parent)
    : QFrame(parent), inner_(inner), pencil_(QPixmap(pencil_xpm), 14, 17) {
  // One factory for every graph box, installed with the first.
  static const bool accessible = (QAccessible::installFactory(MakeGraphAccessible), true);
  (void)accessible;
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The sunken border's lit sides would be white on a pale window and vanish.
  QPalette edges = palette();
  edges.setColor(QPalette::Light, edges.color(QPalette::Mid));
  setPalette(edges);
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

PixelBuffer GraphBox::Pixels() {
  return {reinterpret_cast<std::uint32_t*>(image_.bits()),
          image_.width(),
          image_.height(),
          static_cast<int>(image_.bytesPerLine() / 4),
          dpr_,
          inner_.width(),
          inner_.height()};
}

void GraphBox::UpdateLogical(PixelRect area) {
  if (area.IsEmpty()) return;
  const QRect logical(area.left, area.top, area.right - area.left, area.bottom - area.top);
  update(logical.translated(contentsRect().topLeft()));
}

void GraphBox::Point(float x, float y, Rgb colour) {
  const QPointF at = ToLogical(x, y);
  UpdateLogical(DrawPoint(Pixels(), at.x(), at.y(), ToQRgb(colour)));
}

void GraphBox::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  const QPointF from = ToLogical(x1, y1), to = ToLogical(x2, y2);
  UpdateLogical(DrawLine(Pixels(), {from.x(), from.y(), to.x(), to.y()}, ToQRgb(colour)));
}

void GraphBox::Circle(float x, float y, float radius, Rgb colour) {
  const QPointF centre = ToLogical(x, y);
  const double logicalRadius = static_cast<double>(radius) / width_ * inner_.width();
  const std::optional<std::uint32_t> fill =
      fillStyle_ == FillStyle::Solid ? std::optional<std::uint32_t>(ToQRgb(fillColor_)) : std::nullopt;
  UpdateLogical(DrawDisc(Pixels(), centre.x(), centre.y(), logicalRadius, ToQRgb(colour), fill));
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
  if (!hasFocus() || !exploring_) return;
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
  return {buttons, ModifierBits(keys), static_cast<float>(user.x()), static_cast<float>(user.y()), true};
}

void GraphBox::Explore(bool exploring) {
  if (exploring == exploring_) return;
  exploring_ = exploring;
  update();
}

void GraphBox::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  QPoint to = probe_;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home: Explore(true); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A press where the probe was not to be seen only shows it first.
      if (!exploring_) {
        Explore(true);
        return;
      }
      break;
    default: break;
  }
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
    case Qt::Key_T:
      if (listener_) listener_->ToggleTone();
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
  readoutAwaited_ = true;
  if (listener_) listener_->PointerMove(ProbeEvent(0, event->modifiers()));
}

void GraphBox::SpeakReadout(const QString& text) {
  if (std::exchange(readoutAwaited_, false)) Announce(text);
}

void GraphBox::Announce(const QString& text) {
  if (!hasFocus()) return;
  if (GraphAccessible* graph = AccessibleOf(this)) {
    QAccessibleEvent focus(graph->NewProbe(text), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

// The graph's own focus ends what the probe said.
void GraphBox::ForgetSpoken() {
  readoutAwaited_ = false;
  if (GraphAccessible* graph = AccessibleOf(this)) graph->Forget();
}

// The focus frame and the probe are the keyboard's: they show once the graph
// is reached by Tab or a probe key is pressed, not when a click gives it the
// focus, and they go as soon as the mouse moves over the graph. Leaving the
// window and coming back keeps what was shown.
void GraphBox::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  ForgetSpoken();
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    exploring_ = true;
    // What is read out on arrival is where the probe is, not what the mouse left.
    if (listener_) listener_->PointerMove(ProbeEvent(0, Qt::NoModifier));
  } else if (event->reason() == Qt::MouseFocusReason) {
    exploring_ = false;
  }
  update();
}

void GraphBox::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  ForgetSpoken();
  update();
}

PointerEvent GraphBox::ToEvent(const QMouseEvent& event, Qt::MouseButtons buttons) const {
  const QPointF user = ToUser(event.position() - QPointF(contentsRect().topLeft()));
  return {ButtonBits(buttons), ModifierBits(event.modifiers()), static_cast<float>(user.x()),
          static_cast<float>(user.y())};
}

void GraphBox::mouseMoveEvent(QMouseEvent* event) {
  Explore(false);
  readoutAwaited_ = false;
  if (listener_) listener_->PointerMove(ToEvent(*event, event->buttons()));
}

void GraphBox::mousePressEvent(QMouseEvent* event) {
  if (listener_) listener_->PointerPress(ToEvent(*event, event->button()));
}

}  // namespace mirelka
