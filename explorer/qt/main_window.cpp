#include "explorer/qt/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "curves/curve_catalogue.h"
#include "explorer/qt/chime.h"
#include "explorer/qt/graph_box.h"
#include "explorer/qt/readout_label.h"
#include "resources/mirelka.xpm"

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

QLabel* Place(QLabel* label, const QString& name, QRect place, QFont font, Qt::Alignment align) {
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(align);
  return label;
}

constexpr auto left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place, QFont font,
                  Qt::Alignment align = left) {
  return Place(new QLabel(text, parent), name, place, font, align);
}

// The readouts' style: coloured text on black, fully hinted so that their
// characters stand on whole pixels and can be drawn one by one.
QLabel* MakeReadout(QWidget* parent, const QString& name, const QString& text, QRect place, QFont font,
                    Qt::Alignment align, QColor colour) {
  font.setHintingPreference(QFont::PreferFullHinting);
  QLabel* label = Place(new ReadoutLabel(text, parent), name, place, font, align);
  // A fixed size spares the frame a layout request with every new text.
  label->setFixedSize(place.size());
  SetColours(label, colour, Qt::black);
  return label;
}

const QColor yellow(255, 255, 0);
const QColor green(0, 192, 0);

// Labels change at most this often; pointers report moves faster than screens show them.
constexpr int frameMs = 16;
// A change that no later event brings to the screen shows this long after its frame.
constexpr int settleMs = 4;

// The inner area holds every control with the layout's 120-twip margin.
constexpr int innerWidthTwips = 7260 + 2895 + 120;
constexpr int innerHeightTwips = 7620 + 795 + 120;

}  // namespace

void MainWindow::InstallFontSubstitutes() {
  QFont::insertSubstitutions(layoutFont, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
}

MainWindow::MainWindow(const QString& chimeFile, PasswordCheck& password, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Mirelka"));
  setWindowIcon(QIcon(QPixmap(mirelka_xpm)));
  // Frame captions and buttons in the layout's font too, at its small size.
  setFont(LayoutFont(9.75, false));
  setFixedSize(Px(innerWidthTwips), Px(innerHeightTwips));
  move(Px(1110), Px(1515));

  // The box is 6500 twips square; its drawing area is kept an even number of
  // pixels across so that the origin falls on a pixel.
  graphBox_ = new GraphBox(QSize(430, 430), this);
  graphBox_->setObjectName(QStringLiteral("GraphBox"));
  graphBox_->setAccessibleName(QStringLiteral("Graph"));
  graphBox_->move(Px(120), Px(120));

  chimeFile_ = chimeFile;

  BuildCurveList();
  BuildReadouts();
  BuildValues();
  BuildCommands();

  for (std::size_t i = 0; i < labels_.size(); ++i) texts_[i] = shownTexts_[i] = labels_[i]->text().toStdString();
  showNow_.setSingleShot(true);
  showLater_.setSingleShot(true);
  showLater_.setTimerType(Qt::PreciseTimer);
  connect(&showNow_, &QTimer::timeout, this, &MainWindow::ShowChanges);
  connect(&showLater_, &QTimer::timeout, this, &MainWindow::ShowChanges);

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

void MainWindow::BuildCurveList() {
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(Twips(6780, 120, 3315, 5535));

  struct Row {
    int top, width, numberLeft;
  };
  constexpr int optionLeft = 600;
  static constexpr std::array<Row, curveCount> rows{{
      {240, 1995, 240}, {600, 2055, 240}, {960, 1995, 240}, {1320, 2235, 240},
      {1680, 1455, 240}, {2040, 1815, 240}, {2580, 1935, 240}, {2940, 2055, 240},
      {3300, 2055, 240}, {3660, 2415, 180}, {4020, 1395, 180}, {4380, 1635, 180},
      {4740, 1695, 180}, {5100, 1875, 180},
  }};
  // How a screen reader is to say each equation.
  static constexpr std::array<const char*, curveCount> spoken{
      "x squared plus y squared equals 1",  "9 x squared plus 4 y squared equals 36",
      "9 x squared minus 4 y squared equals 36", "9 x squared minus 4 y squared equals minus 36",
      "y squared equals 4 x",               "y squared equals minus 4 x",
      "r equals 3",                         "r equals 4 cos θ",
      "θ equals π over 3",                  "r cos of θ minus π over 3 equals 2",
      "2 r equals θ",                       "r equals sin 4 θ",
      "r equals sin of 4 thirds θ",         "r equals 1 plus cos θ",
  };
  auto* group = new QButtonGroup(frame);
  for (int i = 0; i < curveCount; ++i) {
    const Row& row = rows[i];
    auto* option = new QRadioButton(Text(curve(i).caption), frame);
    option->setObjectName(QStringLiteral("funcOption%1").arg(i));
    option->setGeometry(Twips(optionLeft, row.top, row.width, 255));
    option->setFont(LayoutFont(9.75, true));
    option->setAccessibleName(QString::fromUtf8(spoken[i]));
    group->addButton(option, i);
    // "10." to "14." are wider than their labels in the substitute font; each
    // number may take the room up to its button, where its text stays put.
    MakeLabel(frame, QStringLiteral("Label3_%1").arg(i), QStringLiteral("%1.").arg(i + 1),
              Twips(row.numberLeft, row.top, optionLeft - row.numberLeft, 195), LayoutFont(9.75, false));
  }
  group->button(0)->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this,
          [this](int id) { controller_->FuncOptionClick(static_cast<std::int16_t>(id)); });

  auto* line = new QFrame(frame);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setGeometry(Px(300), Px(2460), Px(2820 - 300), 1);
  SetColours(line, Qt::black);

  auto* hint = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("マウスで曲線を探そう"),
                         Twips(7560, 5820, 2475, 255), LayoutFont(9.75, false));
  SetColours(hint, QColor(0, 0, 128));
}

void MainWindow::BuildReadouts() {
  enum class Kind { Bracket, Value, PiSign, None };
  struct Piece {
    Kind kind;
    int left;
    const char* text;  // a bracket's text
    int index;         // of position1 for a value, of Label4 for "π"
  };
  struct Frame {
    const char* name;
    const char* caption;
    QRect place;
    std::array<Piece, 6> pieces;
  };
  using enum Kind;
  // Each frame reads as a bracketed pair: "（", value, "，", value[, "π"], "）".
  const std::array<Frame, 3> frames{{
      {"Frame2", "直交座標", Twips(120, 6780, 2655, 735),
       {{{Bracket, 240, "（", 0}, {Value, 480, nullptr, 0}, {Bracket, 1320, "，", 0}, {Value, 1500, nullptr, 1},
         {Bracket, 2400, "）", 0}, {None, 0, nullptr, 0}}}},
      {"Frame3_0", "極座標１", Twips(4080, 6780, 3015, 735),
       {{{Bracket, 240, "（", 0}, {Value, 420, nullptr, 2}, {Bracket, 1260, "，", 0}, {Value, 1440, nullptr, 3},
         {PiSign, 2220, nullptr, 0}, {Bracket, 2640, "）", 0}}}},
      {"Frame3_1", "極座標２", Twips(7260, 6780, 2895, 735),
       {{{Bracket, 240, "（", 0}, {Value, 420, nullptr, 4}, {Bracket, 1260, "，", 0}, {Value, 1440, nullptr, 5},
         {PiSign, 2220, nullptr, 1}, {Bracket, 2640, "）", 0}}}},
  }};
  const QFont readoutFont = LayoutFont(14.25, true);
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const Frame& readout = frames[f];
    auto* frame = new QGroupBox(this);
    readoutFrames_[f] = frame;
    frameCaptions_[f] = QString::fromUtf8(readout.caption);
    frame->setObjectName(QString::fromLatin1(readout.name));
    frame->setGeometry(readout.place);
    for (const Piece& piece : readout.pieces) {
      switch (piece.kind) {
        case Value: {
          labels_[static_cast<int>(Position1(piece.index))] =
              MakeReadout(frame, QStringLiteral("position1_%1").arg(piece.index), QStringLiteral("0.0"),
                          Twips(piece.left, 240, 795, 315), readoutFont, right, yellow);
          break;
        }
        case PiSign:
          MakeReadout(frame, QStringLiteral("Label4_%1").arg(piece.index), QStringLiteral("π"),
                      Twips(piece.left, 240, 375, 315), readoutFont, left, yellow);
          break;
        case Bracket:
          MakeLabel(frame, QStringLiteral("Label2"), QString::fromUtf8(piece.text), Twips(piece.left, 300, 135, 255),
                    LayoutFont(12, false));
          break;
        case None:
          break;
      }
    }
  }
}

void MainWindow::BuildValues() {
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame4"));
  readoutFrames_[3] = frame;
  frameCaptions_[3] = QStringLiteral("式の値");
  frame->setGeometry(Twips(120, 7620, 6975, 795));
  const QFont sideFont = LayoutFont(9.75, true);
  const QFont valueFont = LayoutFont(14.25, true);

  labels_[static_cast<int>(FuncSymbol(0))] =
      MakeLabel(frame, QStringLiteral("funcSymbol_0"), {}, Twips(240, 360, 1695, 255), sideFont, right);
  MakeLabel(frame, QStringLiteral("Label6_0"), QStringLiteral("="), Twips(2100, 360, 195, 255), sideFont);
  labels_[static_cast<int>(TextLabel::PlusMinus)] = MakeReadout(
      frame, QStringLiteral("PlusMinus"), {}, Twips(2280, 300, 255, 315), valueFont, left, QColor(255, 192, 192));
  labels_[static_cast<int>(FuncSymbol(1))] =
      MakeLabel(frame, QStringLiteral("funcSymbol_1"), {}, Twips(3540, 360, 1755, 255), sideFont, right);
  MakeLabel(frame, QStringLiteral("Label6_1"), QStringLiteral("="), Twips(5400, 360, 195, 255), sideFont);

  const std::array<int, 2> valueLeft{2520, 5640};
  for (int i = 0; i < 2; ++i) {
    labels_[static_cast<int>(ExValue(i))] = MakeReadout(frame, QStringLiteral("exValue_%1").arg(i),
                                                        QStringLiteral("0.0"), Twips(valueLeft[i], 300, 975, 315),
                                                        valueFont, right, green);
    valueColors_[i] = shownColors_[i] = {0, 192, 0};
  }
}

void MainWindow::BuildCommands() {
  auto* show = new QPushButton(QStringLiteral("グラフ表示"), this);
  show->setObjectName(QStringLiteral("Command2"));
  show->setGeometry(Twips(8640, 6240, 1275, 375));
  connect(show, &QPushButton::clicked, this, [this] { showGraph_->Command2Click(); });

  auto* end = new QPushButton(QStringLiteral("終　了"), this);
  end->setObjectName(QStringLiteral("Command1"));
  end->setGeometry(Twips(8160, 7860, 1815, 375));
  connect(end, &QPushButton::clicked, this, [this] { controller_->Command1Click(); });
}

void MainWindow::SetLabelText(TextLabel label, std::string_view utf8) {
  texts_[static_cast<int>(label)].assign(utf8);
  Changed();
}

void MainWindow::SetValueColor(int index, Rgb colour) {
  valueColors_[index] = colour;
  Changed();
}

// What one event changes shows together once the event is handled, and no
// sooner than a frame after what was shown last. While the pointer keeps
// moving, the first event after that frame shows it, so the window wakes no
// more often than the pointer reports; only the last change waits for a timer.
void MainWindow::Changed() {
  if (showNow_.isActive()) return;
  const qint64 since = sinceShown_.isValid() ? sinceShown_.elapsed() : frameMs;
  if (since >= frameMs) {
    showLater_.stop();
    showNow_.start(0);
  } else if (!showLater_.isActive()) {
    showLater_.start(static_cast<int>(frameMs + settleMs - since));
  }
}

void MainWindow::ShowChanges() {
  showNow_.stop();
  showLater_.stop();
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

// What a screen reader says of the readouts: each frame's pair, and all of it
// on the graph, which has the focus while the keyboard explores. Without a
// reader, the frames do without; one that turns up hears what is shown then.
void MainWindow::DescribeReadouts() {
  if (!described_) return;
  const auto text = [this](TextLabel label) { return Text(texts_[static_cast<int>(label)]); };
  const QString cartesian = QStringLiteral("x %1, y %2").arg(text(Position1(0)), text(Position1(1)));
  const QString polar = QStringLiteral("r %1, θ %2 π").arg(text(Position1(2)), text(Position1(3)));
  const QString opposite = QStringLiteral("r %1, θ %2 π").arg(text(Position1(4)), text(Position1(5)));
  QString values = QStringLiteral("left side %1%2, right side %3")
                       .arg(text(TextLabel::PlusMinus), text(ExValue(0)), text(ExValue(1)));
  if (controller_->onCurve() != 0) values += QStringLiteral(", on the curve");
  const std::array<QString, 4> descriptions{cartesian, polar, opposite, values};
  for (std::size_t i = 0; i < descriptions.size(); ++i) readoutFrames_[i]->setAccessibleDescription(descriptions[i]);
  graphBox_->setAccessibleDescription(cartesian + QStringLiteral("; ") + values);
}

void MainWindow::accessibilityActiveChanged(bool active) {
  described_ = active;
  DescribeReadouts();
}

// Captions go on once the window is mapped: the first one measured loads the
// fonts, which need not keep the window from appearing, and nothing is painted
// before the event loop runs again.
void MainWindow::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (!visible) return;
  for (std::size_t i = 0; i < readoutFrames_.size(); ++i) readoutFrames_[i]->setTitle(frameCaptions_[i]);
}

void MainWindow::PlayChime() {
  LoadChime();
  chime_->Play();
}

// Connecting to the sound server takes a while; it waits until the window has been painted.
void MainWindow::LoadChime() {
  if (!chime_) chime_ = new Chime(chimeFile_, this);
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!chime_) QTimer::singleShot(0, this, &MainWindow::LoadChime);
}

std::string MainWindow::AskText(std::string_view title, std::string_view message) {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("PasswordPrompt"));
  dialog.setWindowTitle(Text(title));
  dialog.setLabelText(Text(message));
  dialog.setTextEchoMode(QLineEdit::Password);
  dialog.setTextValue({});
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

void MainWindow::Beep() { QApplication::beep(); }

void MainWindow::EndProgram() { QCoreApplication::quit(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  EndProgram();
}

}  // namespace mirelka
