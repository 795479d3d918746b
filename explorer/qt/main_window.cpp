#include "explorer/qt/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDirIterator>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

#include "curves/curve_catalogue.h"
#include "explorer/qt/chime.h"
#include "explorer/qt/graph_box.h"
#include "explorer/qt/translations.h"
#include "explorer/readout_speech.h"
#include "explorer/widest_readouts.h"

namespace mirelka {
namespace {

// Places and sizes are in twips; 15 twips make one logical pixel.
int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect Twips(int left, int top, int width, int height) { return {Px(left), Px(top), Px(width), Px(height)}; }

const QString layoutFont = QStringLiteral("ＭＳ Ｐゴシック");

// Point sizes at 96 dots per inch, so text has the layout's size on any screen.
QFont LayoutFont(double points, bool bold) {
  QFont font(layoutFont);
  font.setPixelSize(static_cast<int>(std::lround(points * 96 / 72)));
  font.setBold(bold);
  return font;
}

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void SetColours(QWidget* widget, QColor text, std::optional<QColor> back = std::nullopt) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  if (back) palette.setColor(QPalette::Window, *back);
  widget->setPalette(palette);
}

enum class Parent { Window, Frame1, Frame2, Frame3_0, Frame3_1, Frame4 };
enum class Kind { Graph, Frame, Option, Label, Line, Button };
enum class Style { Plain, Number, Hint, Bracket, Readout, PiSign, Value, PlusMinus, Side, Equals };

struct Control {
  Parent parent;
  Kind kind;
  const char* name;
  const char* text;  // an option's caption comes from its curve
  int left, top, width, height;  // twips, inside the parent
  Style style = Style::Plain;
  // The curve of an option; the label's place among those the controller sets;
  // the frame's own Parent.
  int slot = -1;
};

constexpr int Slot(TextLabel label) { return static_cast<int>(label); }
constexpr int Slot(Parent frame) { return static_cast<int>(frame); }

using enum Parent;
using enum Kind;
using enum Style;

// The window, control by control, in the order the keyboard moves between them.
// "10." to "14." are wider than their labels in the substitute font, so each
// number reaches to its button.
constexpr Control controls[] = {
    {Window, Graph, "GraphBox", nullptr, 120, 120, 6500, 6500},
    {Window, Frame, "Frame1", nullptr, 6780, 120, 3315, 5535, Plain, Slot(Frame1)},
    {Frame1, Option, "funcOption0", nullptr, 600, 240, 1995, 255, Plain, 0},
    {Frame1, Option, "funcOption1", nullptr, 600, 600, 2055, 255, Plain, 1},
    {Frame1, Option, "funcOption2", nullptr, 600, 960, 1995, 255, Plain, 2},
    {Frame1, Option, "funcOption3", nullptr, 600, 1320, 2235, 255, Plain, 3},
    {Frame1, Option, "funcOption4", nullptr, 600, 1680, 1455, 255, Plain, 4},
    {Frame1, Option, "funcOption5", nullptr, 600, 2040, 1815, 255, Plain, 5},
    {Frame1, Option, "funcOption6", nullptr, 600, 2580, 1935, 255, Plain, 6},
    {Frame1, Option, "funcOption7", nullptr, 600, 2940, 2055, 255, Plain, 7},
    {Frame1, Option, "funcOption8", nullptr, 600, 3300, 2055, 255, Plain, 8},
    {Frame1, Option, "funcOption9", nullptr, 600, 3660, 2415, 255, Plain, 9},
    {Frame1, Option, "funcOption10", nullptr, 600, 4020, 1395, 255, Plain, 10},
    {Frame1, Option, "funcOption11", nullptr, 600, 4380, 1635, 255, Plain, 11},
    {Frame1, Option, "funcOption12", nullptr, 600, 4740, 1695, 255, Plain, 12},
    {Frame1, Option, "funcOption13", nullptr, 600, 5100, 1875, 255, Plain, 13},
    {Frame1, Label, "Label3_0", "1.", 240, 240, 360, 195, Number},
    {Frame1, Label, "Label3_1", "2.", 240, 600, 360, 195, Number},
    {Frame1, Label, "Label3_2", "3.", 240, 960, 360, 195, Number},
    {Frame1, Label, "Label3_3", "4.", 240, 1320, 360, 195, Number},
    {Frame1, Label, "Label3_4", "5.", 240, 1680, 360, 195, Number},
    {Frame1, Label, "Label3_5", "6.", 240, 2040, 360, 195, Number},
    {Frame1, Label, "Label3_6", "7.", 240, 2580, 360, 195, Number},
    {Frame1, Label, "Label3_7", "8.", 240, 2940, 360, 195, Number},
    {Frame1, Label, "Label3_8", "9.", 240, 3300, 360, 195, Number},
    {Frame1, Label, "Label3_9", "10.", 180, 3660, 420, 195, Number},
    {Frame1, Label, "Label3_10", "11.", 180, 4020, 420, 195, Number},
    {Frame1, Label, "Label3_11", "12.", 180, 4380, 420, 195, Number},
    {Frame1, Label, "Label3_12", "13.", 180, 4740, 420, 195, Number},
    {Frame1, Label, "Label3_13", "14.", 180, 5100, 420, 195, Number},
    {Frame1, Line, "Line1", nullptr, 300, 2460, 2520, 15},
    {Window, Label, "Label1", QT_TRANSLATE_NOOP("MainWindow", "マウスで曲線を探そう"), 7560, 5820, 2475, 255, Hint},
    {Window, Frame, "Frame2", QT_TRANSLATE_NOOP("MainWindow", "直交座標"), 120, 6780, 2655, 735, Plain, Slot(Frame2)},
    {Frame2, Label, "Label2", "（", 240, 300, 135, 255, Bracket},
    {Frame2, Label, "position1_0", "0.0", 480, 240, 795, 315, Readout, Slot(TextLabel::Position0)},
    {Frame2, Label, "Label2", "，", 1320, 300, 135, 255, Bracket},
    {Frame2, Label, "position1_1", "0.0", 1500, 240, 795, 315, Readout, Slot(TextLabel::Position1)},
    {Frame2, Label, "Label2", "）", 2400, 300, 135, 255, Bracket},
    {Window, Frame, "Frame3_0", QT_TRANSLATE_NOOP("MainWindow", "極座標１"), 4080, 6780, 3015, 735, Plain, Slot(Frame3_0)},
    {Frame3_0, Label, "Label2", "（", 240, 300, 135, 255, Bracket},
    {Frame3_0, Label, "position1_2", "0.0", 420, 240, 795, 315, Readout, Slot(TextLabel::Position2)},
    {Frame3_0, Label, "Label2", "，", 1260, 300, 135, 255, Bracket},
    {Frame3_0, Label, "position1_3", "0.0", 1440, 240, 795, 315, Readout, Slot(TextLabel::Position3)},
    {Frame3_0, Label, "Label4_0", "π", 2220, 240, 375, 315, PiSign},
    {Frame3_0, Label, "Label2", "）", 2640, 300, 135, 255, Bracket},
    {Window, Frame, "Frame3_1", QT_TRANSLATE_NOOP("MainWindow", "極座標２"), 7260, 6780, 2895, 735, Plain, Slot(Frame3_1)},
    {Frame3_1, Label, "Label2", "（", 240, 300, 135, 255, Bracket},
    {Frame3_1, Label, "position1_4", "0.0", 420, 240, 795, 315, Readout, Slot(TextLabel::Position4)},
    {Frame3_1, Label, "Label2", "，", 1260, 300, 135, 255, Bracket},
    {Frame3_1, Label, "position1_5", "0.0", 1440, 240, 795, 315, Readout, Slot(TextLabel::Position5)},
    {Frame3_1, Label, "Label4_1", "π", 2220, 240, 375, 315, PiSign},
    {Frame3_1, Label, "Label2", "）", 2640, 300, 135, 255, Bracket},
    {Window, Frame, "Frame4", QT_TRANSLATE_NOOP("MainWindow", "式の値"), 120, 7620, 6975, 795, Plain, Slot(Frame4)},
    {Frame4, Label, "funcSymbol_0", "", 240, 360, 1695, 255, Side, Slot(TextLabel::FuncSymbol0)},
    {Frame4, Label, "Label6_0", "=", 2100, 360, 195, 255, Equals},
    {Frame4, Label, "PlusMinus", "", 2280, 300, 255, 315, PlusMinus, Slot(TextLabel::PlusMinus)},
    {Frame4, Label, "exValue_0", "0.0", 2520, 300, 975, 315, Value, Slot(TextLabel::ExValue0)},
    {Frame4, Label, "funcSymbol_1", "", 3540, 360, 1755, 255, Side, Slot(TextLabel::FuncSymbol1)},
    {Frame4, Label, "Label6_1", "=", 5400, 360, 195, 255, Equals},
    {Frame4, Label, "exValue_1", "0.0", 5640, 300, 975, 315, Value, Slot(TextLabel::ExValue1)},
    {Window, Button, "Command2", QT_TRANSLATE_NOOP("MainWindow", "グラフ表示"), 8640, 6240, 1275, 375},
    {Window, Button, "Command1", QT_TRANSLATE_NOOP("MainWindow", "終　了"), 8160, 7860, 1815, 375},
};

const QColor yellow(255, 255, 0);
const QColor green(0, 192, 0);

// A label's look: font, alignment and, for the readouts, colours on black.
void ApplyStyle(QLabel* label, Style style) {
  constexpr auto left = Qt::AlignLeft | Qt::AlignVCenter;
  constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;
  const auto onBlack = [label](QColor ink) {
    label->setAutoFillBackground(true);
    SetColours(label, ink, Qt::black);
    // A fixed size spares the frame a layout request with every new text.
    label->setFixedSize(label->size());
  };
  label->setAlignment(left);
  label->setTextFormat(Qt::PlainText);
  switch (style) {
    case Number: label->setFont(LayoutFont(9.75, false)); break;
    case Hint:
      label->setFont(LayoutFont(9.75, false));
      SetColours(label, QColor(0, 0, 128));
      break;
    case Bracket: label->setFont(LayoutFont(12, false)); break;
    case Readout:
    case Value: {
      // These are laid out anew with every frame, and the few characters a
      // number shows are ones the layout font neither kerns nor joins: the
      // character map alone places them as the shaper would, for a fraction of
      // its work.
      QFont font = LayoutFont(14.25, true);
      font.setStyleStrategy(QFont::PreferNoShaping);
      label->setFont(font);
      label->setAlignment(right);
      onBlack(style == Readout ? yellow : green);
      break;
    }
    case PiSign:
      label->setFont(LayoutFont(14.25, true));
      onBlack(yellow);
      break;
    case PlusMinus:
      label->setFont(LayoutFont(14.25, true));
      onBlack(QColor(255, 192, 192));
      break;
    case Side:
      label->setFont(LayoutFont(9.75, true));
      label->setAlignment(right);
      break;
    case Equals: label->setFont(LayoutFont(9.75, true)); break;
    case Plain: break;
  }
}

// How wide a label's widest text is in `font`: for a number, with every digit
// in turn standing for all of its digits.
double WidestWidth(TextLabel label, const QFont& font, bool number) {
  const QFontMetricsF metrics(font);
  double widest = 0;
  for (const std::string& utf8 : WidestTexts(label)) {
    const QString text = Text(utf8);
    if (!number) {
      widest = std::max(widest, metrics.horizontalAdvance(text));
      continue;
    }
    for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
      widest = std::max(widest, metrics.horizontalAdvance(QString(text).replace(u'0', digit)));
  }
  return widest;
}

// The inner area holds every control with the layout's 120-twip margin.
constexpr int innerWidthTwips = 7260 + 2895 + 120;
constexpr int innerHeightTwips = 7620 + 795 + 120;

// Labels change at most this often; pointers report moves faster than screens show them.
constexpr int frameMs = 16;

// Every rendered size, so the desktop picks a sharp one for each place it shows the window.
QIcon ProgramIcon() {
  QIcon icon;
  for (QDirIterator file(QStringLiteral(":/org.mirelka.Mirelka/icons")); file.hasNext();) icon.addFile(file.next());
  return icon;
}

}  // namespace

void MainWindow::InstallFontSubstitutes() {
  QFont::insertSubstitutions(layoutFont, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
}

MainWindow::MainWindow(const QString& chimeFile, PasswordCheck& password, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      chimeFile_(chimeFile) {
  setObjectName(QStringLiteral("Form1"));
  // The layout fixes the window's colours, dark blue on pale grey among them,
  // so it keeps the style's light palette whatever the desktop's theme.
  setPalette(style()->standardPalette());
  setWindowTitle(QStringLiteral("Mirelka"));
  setWindowIcon(ProgramIcon());
  // Frame captions and buttons in the layout's font too, at its small size.
  setFont(LayoutFont(9.75, false));
  setFixedSize(Px(innerWidthTwips), Px(innerHeightTwips));
  // The layout's place where the window fits the screen; on a smaller one, as
  // much of the window as it holds, its top left corner first.
  const QRect room = screen()->availableGeometry();
  move(std::max(room.left(), std::min(Px(1110), room.right() + 1 - width())),
       std::max(room.top(), std::min(Px(1515), room.bottom() + 1 - height())));

  Build();
  for (std::size_t i = 0; i < labels_.size(); ++i) texts_[i] = shownTexts_[i] = labels_[i]->text().toStdString();
  valueColors_ = shownColors_ = {Rgb{0, 192, 0}, Rgb{0, 192, 0}};
  for (std::string* phrase :
       {&phrases_.cartesian, &phrases_.polar, &phrases_.sides, &phrases_.sidesOnCurve, &phrases_.graph})
    *phrase = Translated("Speech", *phrase).toStdString();
  frame_.setSingleShot(true);
  frame_.setTimerType(Qt::PreciseTimer);
  connect(&frame_, &QTimer::timeout, this, &MainWindow::ShowChanges);

  controller_ = std::make_unique<ExplorerController>(*this, *graphBox_);
  showGraph_ = std::make_unique<ShowGraphCommand>(*this, *controller_, password);
  graphBox_->SetListener(controller_.get());
  controller_->Load();
  QAccessible::installActivationObserver(this);
}

MainWindow::~MainWindow() {
  QAccessible::removeActivationObserver(this);
  graphBox_->SetListener(nullptr);
}

void MainWindow::Build() {
  std::array<QWidget*, 6> parents{this};
  auto* curves = new QButtonGroup(this);
  for (const Control& control : controls) {
    QWidget* parent = parents[static_cast<int>(control.parent)];
    const QRect place = Twips(control.left, control.top, control.width, control.height);
    const QString text = control.text ? Translated("MainWindow", control.text) : QString();
    QWidget* widget = nullptr;
    switch (control.kind) {
      case Graph:
        // The drawing area is kept an even number of pixels across, so that the origin falls on a pixel.
        graphBox_ = new GraphBox(QSize(430, 430), parent);
        graphBox_->setAccessibleName(Translated("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "グラフ")));
        graphBox_->move(place.topLeft());
        widget = graphBox_;
        break;
      case Frame: {
        auto* frame = new QGroupBox(parent);
        frame->setGeometry(place);
        parents[control.slot] = frame;
        // Readout frames take their captions once the window is shown.
        if (control.slot != Slot(Frame1)) {
          readoutFrames_[control.slot - Slot(Frame2)] = frame;
          frameCaptions_[control.slot - Slot(Frame2)] = text;
        }
        widget = frame;
        break;
      }
      case Option: {
        const CurveSpec& entry = curve(control.slot);
        auto* option = new QRadioButton(Text(entry.caption), parent);
        option->setGeometry(place);
        option->setFont(LayoutFont(9.75, true));
        option->setAccessibleName(Translated("Curves", entry.spoken));
        curves->addButton(option, control.slot);
        widget = option;
        break;
      }
      case Label: {
        auto* label = new QLabel(text, parent);
        label->setGeometry(place);
        ApplyStyle(label, control.style);
        if (control.slot >= 0) labels_[control.slot] = label;
        widget = label;
        break;
      }
      case Line: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setGeometry(place);
        SetColours(line, Qt::black);
        widget = line;
        break;
      }
      case Button:
        widget = new QPushButton(text, parent);
        widget->setGeometry(place);
        break;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
  }
  curves->button(0)->setChecked(true);
  connect(curves, &QButtonGroup::idClicked, this,
          [this](int id) { controller_->FuncOptionClick(static_cast<std::int16_t>(id)); });
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          [this] { showGraph_->Command2Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { controller_->Command1Click(); });
}

// Each kind of number narrows its font just enough that the widest text any
// view can give fits every box of that kind, so readouts never lose a digit or
// a sign and do not change width as the pointer moves.
void MainWindow::FitReadouts() {
  for (const Style style : {Readout, Value, Side}) {
    std::vector<std::pair<TextLabel, QLabel*>> boxes;
    for (const Control& control : controls)
      if (control.kind == Label && control.style == style)
        boxes.emplace_back(static_cast<TextLabel>(control.slot), labels_[control.slot]);
    QFont font = boxes.front().second->font();
    // The share of its width the tightest box can give; text narrows about in
    // proportion, and hinting may want a step or two more.
    const auto room = [&] {
      double share = 1;
      for (const auto& [label, box] : boxes)
        share = std::min(share, (box->contentsRect().width() - 1) / WidestWidth(label, font, style != Side));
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

// The layout's frames draw their caption across the top line; this style
// draws it above, where the readouts would cross the line. Each captioned
// frame's controls keep their places among themselves and move down together
// to stand evenly between the line and the frame's foot.
void MainWindow::PlaceBelowCaptions() {
  for (QGroupBox* frame : readoutFrames_) {
    const QList<QWidget*> children = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QRect content;
    for (const QWidget* child : children) content |= child->geometry();
    const QRect room = frame->contentsRect();
    const int top = room.top() + std::max(0, (room.height() - content.height()) / 2);
    for (QWidget* child : children) child->move(child->x(), child->y() + top - content.top());
  }
}

void MainWindow::SetLabelText(TextLabel label, std::string_view utf8) {
  texts_[static_cast<int>(label)].assign(utf8);
  Changed();
}

void MainWindow::SetValueColor(int index, Rgb colour) {
  valueColors_[index] = colour;
  Changed();
}

// What one event changes shows together once the event is handled: at once
// after a rest, and no sooner than a frame after what was shown last while the
// pointer keeps moving, so the last change of a motion waits a frame at most.
void MainWindow::Changed() {
  if (frame_.isActive()) return;
  const double since = sinceShown_.isValid() ? static_cast<double>(sinceShown_.nsecsElapsed()) / 1e6 : frameMs;
  frame_.start(static_cast<int>(std::ceil(std::max(0.0, frameMs - since))));
}

void MainWindow::ShowChanges() {
  frame_.stop();
  sinceShown_.start();
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (shownTexts_[i] == texts_[i]) continue;
    shownTexts_[i] = texts_[i];
    labels_[i]->setText(Text(texts_[i]));
  }
  for (int i = 0; i < 2; ++i) {
    if (shownColors_[i] == valueColors_[i]) continue;
    shownColors_[i] = valueColors_[i];
    const Rgb colour = valueColors_[i];
    SetColours(labels_[static_cast<int>(ExValue(i))], QColor(colour.red, colour.green, colour.blue));
  }
  DescribeReadouts();
}

// Without a screen reader the frames do without descriptions; one that turns
// up hears what is shown then.
void MainWindow::DescribeReadouts() {
  if (!described_) return;
  const ReadoutSpeech speech = SpeakReadouts(texts_, controller_->onCurve() != 0, phrases_);
  for (std::size_t i = 0; i < speech.frames.size(); ++i) readoutFrames_[i]->setAccessibleDescription(Text(speech.frames[i]));
  graphBox_->setAccessibleDescription(Text(speech.graph));
  graphBox_->SpeakReadout(Text(speech.graph));
}

void MainWindow::accessibilityActiveChanged(bool active) {
  described_ = active;
  DescribeReadouts();
}

// What start-up can put off until the window is on the screen. The captions
// and the fitted fonts come before anything is painted, with the first turn of
// the event loop: the first text measured loads the fonts, which need not keep
// the window from appearing. The sound server is reached a quarter of a second
// later, after the first paint, or by the first chime if that comes sooner.
void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (std::exchange(started_, true)) return;
  QTimer::singleShot(0, this, [this] {
    for (std::size_t i = 0; i < readoutFrames_.size(); ++i) readoutFrames_[i]->setTitle(frameCaptions_[i]);
    PlaceBelowCaptions();
    FitReadouts();
  });
  QTimer::singleShot(250, this, &MainWindow::LoadChime);
}

void MainWindow::PlayChime() {
  LoadChime();
  chime_->Play();
}

bool MainWindow::OfferTone() {
  LoadChime();
  return chime_->HasTicks();
}

void MainWindow::PlayTick(int step, bool probeStep) {
  // Pointer moves come far faster than ticks can be told apart.
  if (!probeStep && sinceTick_.isValid() && sinceTick_.elapsed() < 1000 / 12) return;
  sinceTick_.start();
  LoadChime();
  chime_->Tick(step);
}

// Said through the graph's description, for clients that read it, and to a
// screen reader by the graph itself; the next readout replaces it.
void MainWindow::Announce(std::string_view text) {
  const QString said = Translated("Explorer", text);
  graphBox_->setAccessibleDescription(said);
  graphBox_->Announce(said);
}

void MainWindow::LoadChime() {
  if (!chime_) chime_ = new Chime(chimeFile_, this);
}

std::string MainWindow::AskText(std::string_view title, std::string_view message) {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("PasswordPrompt"));
  dialog.setPalette(palette());
  dialog.setWindowTitle(Translated("Explorer", title));
  dialog.setLabelText(Translated("Explorer", message));
  dialog.setTextEchoMode(QLineEdit::Password);
  dialog.setTextValue({});
  if (dialog.exec() != QDialog::Accepted) return {};
  std::string entry = dialog.textValue().toStdString();
  dialog.setTextValue({});  // the entry does not linger in the dialogue's field
  return entry;
}

void MainWindow::Beep() { QApplication::beep(); }

void MainWindow::ShowNotice(std::string_view title, std::string_view message, std::string_view detail) {
  QMessageBox notice(QMessageBox::Warning, Translated("Explorer", title),
                     Translated("Explorer", message).arg(Text(detail)), QMessageBox::Ok, this);
  notice.setObjectName(QStringLiteral("Notice"));
  notice.setPalette(palette());
  notice.exec();
}

void MainWindow::EndProgram() { QCoreApplication::quit(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  EndProgram();
}

}  // namespace mirelka
