#include "desktop/screen_reader.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <utility>

#include "desktop/graph_box.h"

namespace mirelka {
namespace {

QString Str(const std::string& utf8) { return QString::fromStdString(utf8); }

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
// child is the probe's last utterance.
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
    Drop(previous_);
    previous_ = probe_;
    auto* probe = new ProbeAccessible(static_cast<GraphBox*>(widget()), name);
    probe_ = QAccessible::registerAccessibleInterface(probe);
    return probe;
  }
  void Forget() {
    Drop(previous_);
    Drop(probe_);
  }

 private:
  // Clients are told a child is gone before it goes, or they keep it for good.
  static void Drop(QAccessible::Id& id) {
    if (!id) return;
    if (QAccessibleInterface* gone = QAccessible::accessibleInterface(id)) {
      QAccessibleEvent destroyed(gone, QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&destroyed);
    }
    QAccessible::deleteAccessibleInterface(std::exchange(id, 0));
  }

  QAccessible::Id probe_ = 0;  // ids start above INT_MAX
  QAccessible::Id previous_ = 0;
};

// A label in a captioned frame reads its text alone: with none, Qt would name
// it after the frame's caption, and an empty box would read as "式の値".
class FramedLabelAccessible final : public QAccessibleWidget {
 public:
  explicit FramedLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
    return static_cast<const QLabel*>(widget())->text();
  }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<GraphBox*>(object)) return new GraphAccessible(box);
  if (auto* label = qobject_cast<QLabel*>(object); label && qobject_cast<QGroupBox*>(label->parentWidget()))
    return new FramedLabelAccessible(label);
  return nullptr;
}

GraphAccessible* AccessibleOf(GraphBox& box) {
  return dynamic_cast<GraphAccessible*>(QAccessible::queryAccessibleInterface(&box));
}

}  // namespace

void ScreenReader::InstallFactory() {
  static const bool installed = (QAccessible::installFactory(MakeAccessible), true);
  (void)installed;
}

ScreenReader::ScreenReader(GraphBox& graph, const std::array<QGroupBox*, readoutFrameCount>& frames)
    : graph_(graph), frames_(frames) {
  InstallFactory();
  QAccessible::installActivationObserver(this);
}

ScreenReader::~ScreenReader() {
  QAccessible::removeActivationObserver(this);
  Hush();
}

void ScreenReader::Say(const QString& text) {
  if (!graph_.hasFocus()) return;
  if (GraphAccessible* graph = AccessibleOf(graph_)) {
    QAccessibleEvent focus(graph->NewProbe(text), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

void ScreenReader::Hush() {
  if (GraphAccessible* graph = AccessibleOf(graph_)) graph->Forget();
}

// Without a screen reader the frames do without descriptions; one that turns
// up hears what is shown then.
void ScreenReader::Describe(const ReadoutSpeech& speech) {
  speech_ = speech;
  if (active_) ApplyDescriptions();
}

void ScreenReader::ApplyDescriptions() {
  for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i]->setAccessibleDescription(Str(speech_.frames[i]));
  graph_.setAccessibleDescription(Str(speech_.graph));
}

void ScreenReader::accessibilityActiveChanged(bool active) {
  active_ = active;
  if (active) ApplyDescriptions();
}

}  // namespace mirelka
