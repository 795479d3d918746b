#include "desktop/form.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "curves/curve_catalogue.h"
#include "desktop/graph_box.h"
#include "desktop/translations.h"
#include "explorer/form.h"
#include "explorer/widest_readouts.h"

namespace mirelka {

// The window's style with its fixed sizes shrunk as the form is. A curve
// button's circle, sized for the layout's font, would lose its top and foot in
// a shrunk row and leave the caption too little room; and a captioned frame's
// top line, which the style puts a circle's height down whatever the caption's
// font, would cross the readouts of a shrunk frame.
class FormStyle final : public QProxyStyle {
 public:
  explicit FormStyle(QStyle* base) : QProxyStyle(base) {}
  void SetScale(double scale) { scale_ = scale; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric != PM_ExclusiveIndicatorWidth && metric != PM_ExclusiveIndicatorHeight &&
        metric != PM_RadioButtonLabelSpacing)
      return pixels;
    return static_cast<int>(std::lround(pixels * scale_));
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_FrameGroupBox || !box || box->title().isEmpty() || !frame)
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const int caption = option->fontMetrics.height();
    const int lift = std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), caption) -
                     std::max(pixelMetric(PM_ExclusiveIndicatorHeight, nullptr, nullptr), caption);
    QStyleOptionFrame raised(*frame);
    raised.rect.setTop(raised.rect.top() - lift);
    QProxyStyle::drawPrimitive(element, &raised, painter, widget);
  }

 private:
  double scale_ = 1;
};

namespace {

QRect Twips(const Control& control, double scale) {
  return {Pixels(control.left, scale), Pixels(control.top, scale), Pixels(control.width, scale),
          Pixels(control.height, scale)};
}

QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

// Qt moves between a group's buttons by where their middles lie, and the
// curves' middles wander left and right with their captions' widths: across
// the column, the arrows go to the next and the one before, as along it.
class CurveButton final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return QRadioButton::keyPressEvent(event);
    const bool onward = (key == Qt::Key_Right) == isLeftToRight();
    QKeyEvent along(event->type(), onward ? Qt::Key_Down : Qt::Key_Up, event->modifiers(), event->text(),
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QRadioButton::keyPressEvent(&along);
    event->setAccepted(along.isAccepted());
  }
};

void ApplyLook(QLabel* label, Style style) {
  const Look look = LookOf(style);
  label->setAlignment((look.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->setContentsMargins(look.inset, 0, look.inset, 0);
  QPalette palette = label->palette();
  if (look.ink) palette.setColor(QPalette::WindowText, ToQColor(*look.ink));
  if (look.paper) {
    palette.setColor(QPalette::Window, ToQColor(*look.paper));
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
}

// How wide a label's widest text is in `font`: for a number, with every digit
// in turn standing for all of its digits.
double WidestWidth(TextLabel label, const QFont& font, bool number) {
  const QFontMetricsF metrics(font);
  double widest = 0;
  for (const std::string& utf8 : WidestTexts(label)) {
    const QString text = QString::fromStdString(utf8);
    if (!number) {
      widest = std::max(widest, metrics.horizontalAdvance(text));
      continue;
    }
    for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
      widest = std::max(widest, metrics.horizontalAdvance(QString(text).replace(u'0', digit)));
  }
  return widest;
}

}  // namespace

void Form::InstallFontSubstitutes() {
  QFont::insertSubstitutions(QString::fromUtf8(layoutFont), {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
}

QFont Form::LayoutFont(double points, bool bold, double scale) {
  QFont font(QString::fromUtf8(layoutFont));
  font.setPixelSize(FontPixels(points, scale));
  font.setBold(bold);
  return font;
}

Form::Form(QWidget& window) : window_(window) {
  // Set before the controls exist, so that they take it as they are made
  // rather than each hearing of a change.
  window.setFont(LayoutFont(layoutPoints, false));
  std::array<QWidget*, parentCount> parents{&window};
  curves_ = new QButtonGroup(&window);
  style_ = new FormStyle(QStyleFactory::create(window.style()->name()));
  style_->setParent(&window);
  for (const Control& control : FormControls()) {
    QWidget* parent = parents[static_cast<int>(control.parent)];
    const QString text = Translated(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
      case Kind::Graph:
        graph_ = new GraphBox(QSize(graphPixels, graphPixels), parent);
        graph_->setAccessibleName(Translated(graphName));
        widget = graph_;
        break;
      case Kind::Frame: {
        auto* frame = new QGroupBox(parent);
        frame->setStyle(style_);
        parents[control.slot] = frame;
        const auto& shown = mirelka::readoutFrames;
        if (const auto readout = std::ranges::find(shown, static_cast<Parent>(control.slot)); readout != shown.end()) {
          readoutFrames_[readout - shown.begin()] = frame;
          captions_[readout - shown.begin()] = text;
        } else {
          frame->setAccessibleName(Translated(curvesName));
        }
        widget = frame;
        break;
      }
      case Kind::Option: {
        const CurveSpec& entry = curve(control.slot);
        auto* option = new CurveButton(QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size())), parent);
        option->setAccessibleName(Translated(entry.spoken));
        option->setStyle(style_);
        curves_->addButton(option, control.slot);
        widget = option;
        break;
      }
      case Kind::Label: {
        auto* label = new QLabel(text, parent);
        ApplyLook(label, control.style);
        if (LookOf(control.style).growsLeft) growing_.push_back(label);
        if (control.slot >= 0) labels_[control.slot] = label;
        widget = label;
        break;
      }
      case Kind::Line: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        line->setPalette(palette);
        widget = line;
        break;
      }
      case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        (control.name == std::string_view("Command2") ? showGraph_ : exit_) = button;
        widget = button;
        break;
      }
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    widgets_.push_back(widget);
  }
  curves_->button(0)->setChecked(true);
  Lay(1);
}

void Form::Lay(double scale) {
  scale_ = scale;
  // Frame captions and buttons in the layout's font too, at its small size.
  window_.setFont(LayoutFont(layoutPoints, false, scale));
  style_->SetScale(scale);
  const std::span<const Control> controls = FormControls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& control = controls[i];
    QWidget* widget = widgets_[i];
    const QRect place = Twips(control, scale);
    switch (control.kind) {
      case Kind::Graph: {
        const int across = GraphPixelsAt(scale);
        graph_->SetShownSize(QSize(across, across));
        graph_->move(place.topLeft());
        continue;
      }
      case Kind::Option:
        widget->setFont(LayoutFont(layoutPoints, true, scale));
        widget->update();  // the circle may change where the font does not
        break;
      case Kind::Label: {
        const Look look = LookOf(control.style);
        widget->setFont(LayoutFont(look.points, look.bold, scale));
        // A fixed size spares the frame a layout request with every new text.
        if (look.paper) {
          widget->setFixedSize(place.size());
          widget->move(place.topLeft());
          continue;
        }
        break;
      }
      default: break;
    }
    widget->setGeometry(place);
  }
  if (finished_) Finish();
}

void Form::Finish() {
  finished_ = true;
  for (std::size_t i = 0; i < readoutFrames_.size(); ++i) readoutFrames_[i]->setTitle(captions_[i]);
  PlaceBelowCaptions();
  FitReadouts();
  GrowLabels();
}

void Form::GrowLabels() {
  for (QLabel* label : growing_) {
    const QRect place = label->geometry();
    if (const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1; needed > place.width())
      label->setGeometry(place.adjusted(place.width() - needed, 0, 0, 0));
  }
}

// The layout's frames draw their caption across the top line; this style
// draws it above, where the readouts would cross the line. Each captioned
// frame's controls keep their places among themselves and move down together
// to stand evenly between the line and the frame's foot.
void Form::PlaceBelowCaptions() {
  for (QGroupBox* frame : readoutFrames_) {
    const QList<QWidget*> children = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QRect content;
    for (const QWidget* child : children) content |= child->geometry();
    const QRect room = frame->contentsRect();
    const int top = room.top() + std::max(0, (room.height() - content.height()) / 2);
    for (QWidget* child : children) child->move(child->x(), child->y() + top - content.top());
  }
}

// Each kind of number narrows its font just enough that the widest text any
// view can give fits every box of that kind, so readouts never lose a digit or
// a sign and do not change width as the pointer moves.
void Form::FitReadouts() {
  for (const Style style : {Style::Readout, Style::Value, Style::Side}) {
    std::vector<std::pair<TextLabel, QLabel*>> boxes;
    for (const Control& control : FormControls())
      if (control.kind == Kind::Label && control.style == style)
        boxes.emplace_back(static_cast<TextLabel>(control.slot), labels_[control.slot]);
    QFont font = boxes.front().second->font();
    // The share of its width the tightest box can give; text narrows about in
    // proportion, and hinting may want a step or two more.
    const auto room = [&] {
      double share = 1;
      for (const auto& [label, box] : boxes)
        share = std::min(share, (box->contentsRect().width() - 1) / WidestWidth(label, font, style != Style::Side));
      return share;
    };
    if (const double share = room(); share < 1) {
      int stretch = std::max(50, static_cast<int>(100 * share));
      for (font.setStretch(stretch); stretch > 50 && room() < 1; font.setStretch(--stretch)) {
      }
    }
    for (const auto& box : boxes) box.second->setFont(font);
  }
}

}  // namespace mirelka
