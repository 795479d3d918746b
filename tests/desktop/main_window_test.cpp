#include "desktop/main_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTouchEvent>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/form.h"
#include "desktop/graph_box.h"
#include "desktop/translations.h"
#include "explorer/language_table.h"
#include "window_driver.h"
#include "explorer/widest_readouts.h"

namespace mirelka {
namespace {

// The dialogue's buttons, as a learner reads them from left to right.
QStringList ButtonTexts(const QWidget& dialog) {
  QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  QStringList texts;
  for (const QPushButton* button : buttons) texts << button->text().remove(u'&');
  return texts;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A modal dialog that no test step answers would hang the run: fail it instead.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected dialog " << modal->windowTitle().toStdString();
        modal->close();
      }
    });
    watchdog.start(2000);
    window.show();
    // Captions and fitted fonts come with the first turn of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.findChild<QGroupBox*>("Frame2")->title().isEmpty(); }));
  }
  void Settle() { driver.Show(); }

  template <typename T>
  T* Find(const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString Text(const char* name) { return Find<QLabel>(name)->text(); }
  QColor TextColour(const char* name) { return Find<QLabel>(name)->palette().color(QPalette::WindowText); }

  void MoveTo(double x, double y) {
    driver.Move(x, y);
    Settle();
  }
  void PressAt(double x, double y) {
    driver.Press(x, y);
    Settle();
  }
  // Clicks the show-graph button and answers its prompt with `entry`, or
  // cancels it when there is none.
  void ShowGraph(std::optional<QString> entry, std::function<void(QInputDialog&)> inspect = {}) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (inspect) inspect(*dialog);
      if (entry) {
        dialog->setTextValue(*entry);
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    Find<QPushButton>("Command2")->click();
  }
  int CountOf(QRgb colour) { return driver.PixelCount(colour); }
  void ExpectWidestTextsWhole();

  QTimer watchdog;
  Translations japanese{"ja"};  // the desktop's default, Qt's own buttons too
  fakes::WindowDriver driver;
  MainWindow& window = driver.window();
  fakes::FixedPassword& password = driver.password;
};

TEST_F(MainWindowTest, OpensWithCurveZeroAndTheLayoutsTexts) {
  EXPECT_EQ(window.windowTitle(), "Mirelka");
  EXPECT_TRUE(Find<QRadioButton>("funcOption0")->isChecked());
  EXPECT_EQ(Text("funcSymbol_0"), "x2 + y2 ");
  EXPECT_EQ(Text("funcSymbol_1"), "1");
  for (const char* name : {"position1_0", "position1_1", "position1_2", "position1_3", "position1_4", "position1_5",
                           "exValue_0", "exValue_1"})
    EXPECT_EQ(Text(name), "0.0") << name;
  EXPECT_EQ(Text("PlusMinus"), "");
  EXPECT_EQ(TextColour("exValue_0"), QColor(0, 192, 0));
  EXPECT_EQ(TextColour("position1_0"), QColor(255, 255, 0));
  EXPECT_GT(CountOf(qRgb(0, 0, 0)), 800) << "the axes are drawn";
  for (int i = 0; i < 14; ++i) {
    const auto name = QStringLiteral("funcOption%1").arg(i).toLatin1();
    EXPECT_EQ(Find<QRadioButton>(name.constData())->text().toStdString(), curve(i).caption);
    EXPECT_EQ(Text(QStringLiteral("Label3_%1").arg(i).toLatin1().constData()), QStringLiteral("%1.").arg(i + 1));
  }
  EXPECT_EQ(Find<QPushButton>("Command1")->text(), "終　了");
  EXPECT_EQ(Find<QPushButton>("Command2")->text(), "グラフ表示");
  EXPECT_EQ(Find<QGroupBox>("Frame2")->title(), "直交座標");
  EXPECT_EQ(Find<QGroupBox>("Frame3_0")->title(), "極座標１");
  EXPECT_EQ(Find<QGroupBox>("Frame3_1")->title(), "極座標２");
  EXPECT_EQ(Find<QGroupBox>("Frame4")->title(), "式の値");
}

TEST_F(MainWindowTest, HasAFixedSizeThatHoldsEveryControlWhole) {
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.size(), QSize(685, 569));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->parentWidget() || child->isWindow()) continue;
    EXPECT_TRUE(child->parentWidget()->rect().contains(child->geometry()))
        << child->objectName().toStdString() << " lies outside its parent";
  }
}

// The tests' screen is 800 logical pixels square at any scale: room for the
// window at the layout's place (74, 101).
TEST_F(MainWindowTest, OpensAtTheLayoutsPlaceAsFarAsTheScreenAllows) {
  ASSERT_EQ(window.screen()->availableGeometry(), QRect(0, 0, 800, 800));
  EXPECT_EQ(window.pos(), QPoint(74, 101));
}

// An 800 × 600 screen holds the window and a 21-pixel title bar at the
// layout's size, moved up so that the frame's foot is on the screen; 640 ×
// 480 holds them only with the contents shrunk.
TEST_F(MainWindowTest, FitsItsFrameIntoAScreenSmallerThanTheLayoutsPlace) {
  const QMargins frame(1, 20, 1, 1);
  struct Case {
    QRect room;
    QSize size;
    QPoint place;
  };
  for (const auto& [room, size, place] : {Case{{0, 0, 800, 600}, {685, 569}, {74, 10}},
                                          Case{{0, 0, 640, 480}, {551, 458}, {74, 1}},
                                          Case{{100, 30, 640, 480}, {551, 458}, {100, 31}}}) {
    window.FitInto(room, frame);
    EXPECT_EQ(window.size(), size) << room.width() << "x" << room.height();
    EXPECT_EQ(window.pos(), place) << room.width() << "x" << room.height();
    EXPECT_TRUE(room.contains(QRect(window.pos(), window.size().grownBy(frame))));
  }
}

// Shrunk, the window keeps its proportions, every control inside its parent,
// the drawing crisp and the pointer finding the curve; back on a roomy screen
// every control is where and as large as it was.
TEST_F(MainWindowTest, ShrinksForASmallScreenAndGrowsBackToTheLayout) {
  struct Look {
    QRect place;
    int pixelSize;
  };
  const auto looks = [this] {
    std::map<QString, Look> all;
    for (const QWidget* child : window.findChildren<QWidget*>())
      if (!child->objectName().isEmpty() && !child->isWindow())
        all[child->objectName()] = {child->geometry(), QFontInfo(child->font()).pixelSize()};
    return all;
  };
  const std::map<QString, Look> before = looks();
  window.FitInto(QRect(0, 0, 640, 480), QMargins(1, 20, 1, 1));
  Settle();
  GraphBox& box = window.graphBox();
  EXPECT_EQ(box.contentsRect().size(), QSize(346, 346));
  EXPECT_EQ(Find<QPushButton>("Command1")->geometry(), QRect(438, 422, 97, 20));
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->parentWidget() || child->isWindow()) continue;
    EXPECT_TRUE(child->parentWidget()->rect().contains(child->geometry()))
        << child->objectName().toStdString() << " lies outside its parent";
  }
  // The y axis is one pixel wide, at the middle of the area's 346.
  const QImage drawing = box.image();
  const double dpr = drawing.devicePixelRatio();
  const int row = static_cast<int>(100 * dpr);
  std::vector<int> black;
  for (int x = 0; x < drawing.width(); ++x)
    if (drawing.pixel(x, row) == qRgb(0, 0, 0)) black.push_back(x);
  ASSERT_EQ(black.size(), static_cast<std::size_t>(dpr));
  EXPECT_EQ(black.front(), static_cast<int>(173 * dpr));

  MoveTo(0.6, -0.8);
  EXPECT_EQ(Text("position1_0"), "0.60");
  EXPECT_EQ(TextColour("exValue_0"), QColor(255, 255, 0));
  PressAt(0.6, -0.8);
  EXPECT_GT(CountOf(qRgb(255, 0, 0)), 0);
  // The probe steps among the shown pixels, from the shown origin.
  box.setFocus(Qt::TabFocusReason);
  driver.Key(Qt::Key_Home);
  driver.Key(Qt::Key_Right);
  Settle();
  EXPECT_EQ(box.ProbeRect().center(), box.contentsRect().topLeft() + QPoint(174, 173));

  window.FitInto(QRect(0, 0, 800, 800), {});
  Settle();
  const std::map<QString, Look> after = looks();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, look] : before) {
    EXPECT_EQ(after.at(name).place, look.place) << name.toStdString();
    EXPECT_EQ(after.at(name).pixelSize, look.pixelSize) << name.toStdString();
  }
  EXPECT_GT(CountOf(qRgb(255, 0, 0)), 0) << "the mark is drawn again at the new size";
}

// However far the window shrinks, each curve's button holds its circle and its
// caption whole: on a 1280 × 800 screen at a scale factor of 2, and on 800 × 600,
// where the window is at its smallest.
TEST_F(MainWindowTest, CurveButtonsHoldTheirCirclesAndCaptionsWhenShrunk) {
  struct Case {
    QRect room;
    double scale;
  };
  for (const auto& [room, scale] :
       {Case{{0, 0, 640, 400}, 286.0 / graphPixels}, Case{{0, 0, 400, 300}, 216.0 / graphPixels}}) {
    window.FitInto(room, QMargins(1, 20, 1, 1));
    ASSERT_EQ(window.form().scale(), scale) << room.width() << "x" << room.height();
    const QList<QAbstractButton*> buttons = window.form().curveButtons().buttons();
    ASSERT_EQ(buttons.size(), 14);
    for (const QAbstractButton* button : buttons) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QStyle* style = button->style();
      const QRect circle = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
      const QRect caption = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
      const auto name = button->objectName().toStdString() + " at " + std::to_string(scale);
      EXPECT_TRUE(button->rect().contains(circle)) << name;
      EXPECT_TRUE(button->rect().contains(caption)) << name;
      EXPECT_GE(caption.width(), button->fontMetrics().horizontalAdvance(button->text())) << name;
    }
  }
}

// Each side of the graph box's border stands out from the window around it.
TEST_F(MainWindowTest, TheGraphBoxShowsItsEdgeOnAllFourSides) {
  GraphBox& box = window.graphBox();
  const QImage shot = window.grab(box.geometry().adjusted(-1, -1, 1, 1)).toImage().convertToFormat(QImage::Format_RGB32);
  const double dpr = shot.devicePixelRatio();
  const int w = shot.width(), h = shot.height();
  const int outside = qGray(shot.pixel(0, h / 2));
  const auto contrast = [&](int x, int y) { return std::abs(qGray(shot.pixel(x, y)) - outside); };
  const int in = static_cast<int>(dpr);  // the border's outer line, just inside the window's pixels
  EXPECT_GT(contrast(w / 2, in), 40) << "top";
  EXPECT_GT(contrast(in, h / 2), 40) << "left";
  EXPECT_GT(contrast(w - 1 - in, h / 2), 40) << "right";
  EXPECT_GT(contrast(w / 2, h - 1 - in), 40) << "bottom";
}

// No control of a frame crosses its caption or its lines, and the captioned
// frames' controls stand as far from the top line as from the foot.
TEST_F(MainWindowTest, EveryControlLiesInsideItsFrameBelowTheCaption) {
  for (const char* name : {"Frame1", "Frame2", "Frame3_0", "Frame3_1", "Frame4"}) {
    const auto* frame = Find<QGroupBox>(name);
    const QRect room = frame->contentsRect();
    QRect content;
    for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(room.contains(child->geometry())) << name << ": " << child->objectName().toStdString();
      content |= child->geometry();
    }
    if (frame->title().isEmpty()) continue;
    EXPECT_LE(std::abs((content.top() - room.top()) - (room.bottom() - content.bottom())), 1) << name;
  }
}

// As drawn, not only as laid out: a captioned frame's top and bottom lines
// stay clear of its readouts however far the window shrinks.
TEST_F(MainWindowTest, ShrunkFramesDrawTheirLinesClearOfTheReadouts) {
  for (const QRect room : {QRect(0, 0, 1280, 1024), QRect(0, 0, 640, 480), QRect(0, 0, 640, 400), QRect(0, 0, 400, 300)}) {
    window.FitInto(room, QMargins(1, 20, 1, 1));
    Settle();
    for (const char* name : {"Frame2", "Frame3_0", "Frame3_1", "Frame4"}) {
      auto* frame = Find<QGroupBox>(name);
      const QImage shot = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const double dpr = shot.devicePixelRatio();
      // Right of the caption, where the lines run straight.
      const int x = shot.width() - static_cast<int>(6 * dpr);
      const QRgb paper = shot.pixel(x, 0);
      int top = 0, bottom = shot.height() - 1;
      while (top < shot.height() && shot.pixel(x, top) == paper) ++top;
      while (bottom > 0 && shot.pixel(x, bottom) == paper) --bottom;
      const auto where = std::string(name) + " in " + std::to_string(room.width()) + "x" + std::to_string(room.height());
      ASSERT_LT(top, bottom) << where;
      for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_GT(child->geometry().top() * dpr, top) << where << ": " << child->objectName().toStdString();
        EXPECT_LT((child->geometry().bottom() + 1) * dpr - 1, bottom) << where << ": " << child->objectName().toStdString();
      }
    }
  }
}

TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  // Twips / 15 = logical pixels.
  EXPECT_EQ(window.graphBox().pos(), QPoint(8, 8));
  EXPECT_EQ(Find<QGroupBox>("Frame1")->geometry(), QRect(452, 8, 221, 369));
  EXPECT_EQ(Find<QPushButton>("Command2")->geometry(), QRect(576, 416, 85, 25));
  EXPECT_EQ(Find<QPushButton>("Command1")->geometry(), QRect(544, 524, 121, 25));
  EXPECT_EQ(Find<QGroupBox>("Frame4")->geometry(), QRect(8, 508, 465, 53));
  // 20 in the layout, and 4 lower to stand evenly below the caption drawn above the line.
  EXPECT_EQ(Find<QLabel>("exValue_1")->geometry(), QRect(376, 24, 65, 21));
  EXPECT_EQ(Find<QRadioButton>("funcOption9")->geometry(), QRect(40, 244, 161, 17));
}

TEST_F(MainWindowTest, TextsShowInAJapaneseFontAtTheLayoutsSizes) {
  const QFontInfo readout(Find<QLabel>("position1_0")->font());
  EXPECT_EQ(readout.family(), "IPAPGothic");
  EXPECT_EQ(readout.pixelSize(), 19);
  EXPECT_TRUE(readout.bold());
  const QFontInfo option(Find<QRadioButton>("funcOption0")->font());
  EXPECT_EQ(option.family(), "IPAPGothic");
  EXPECT_EQ(option.pixelSize(), 13);
}

// `label`'s box with `text` in `font`, white on black, `widthFactor` times as wide.
QImage Rendered(const QLabel& label, const QFont& font, const QString& text, int widthFactor = 1) {
  QLabel copy;
  copy.setFont(font);
  copy.setAlignment(label.alignment());
  copy.setText(text);
  copy.resize(label.width() * widthFactor, label.height());
  const double dpr = label.devicePixelRatioF();
  QImage image((QSizeF(copy.size()) * dpr).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::black);
  QPalette palette = copy.palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  copy.setPalette(palette);
  copy.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

// How many pixels of `label`'s text, set to `text`, show in a copy of it
// `widthFactor` times as wide: a text cut by its box shows fewer.
int InkShown(const QLabel& label, const QString& text, int widthFactor) {
  const QImage image = Rendered(label, label.font(), text, widthFactor);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(0, 0, 0);
  return ink;
}

// The number boxes, by the label the controller fills.
constexpr std::pair<const char*, TextLabel> numberBoxes[] = {
    {"position1_0", TextLabel::Position0}, {"position1_1", TextLabel::Position1},
    {"position1_2", TextLabel::Position2}, {"position1_3", TextLabel::Position3},
    {"position1_4", TextLabel::Position4}, {"position1_5", TextLabel::Position5},
    {"exValue_0", TextLabel::ExValue0},    {"exValue_1", TextLabel::ExValue1},
};

// A number box's widest texts with each digit in turn for all of their digits.
QStringList WidestNumbers(TextLabel label) {
  QStringList texts;
  for (const std::string& widest : WidestTexts(label))
    for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
      texts << QString::fromStdString(widest).replace(u'0', digit);
  return texts;
}

// Every number the views can give, sign included, and every side of every
// equation shows whole in its box, whatever digit stands where: at the
// layout's size and shrunk for a small screen.
TEST_F(MainWindowTest, EveryReadoutShowsItsWidestTextsWhole) {
  for (const bool shrunk : {false, true}) {
    SCOPED_TRACE(shrunk ? "shrunk" : "at the layout's size");
    if (shrunk) window.FitInto(QRect(0, 0, 640, 480), QMargins(1, 20, 1, 1));
    ExpectWidestTextsWhole();
  }
}

void MainWindowTest::ExpectWidestTextsWhole() {
  std::vector<std::pair<const char*, QStringList>> boxes;
  for (const auto& [name, label] : numberBoxes) boxes.emplace_back(name, WidestNumbers(label));
  for (const auto& [name, label] : {std::pair{"funcSymbol_0", TextLabel::FuncSymbol0},
                                    std::pair{"funcSymbol_1", TextLabel::FuncSymbol1},
                                    std::pair{"PlusMinus", TextLabel::PlusMinus}}) {
    QStringList texts;
    for (const std::string& text : WidestTexts(label)) texts << QString::fromStdString(text);
    boxes.emplace_back(name, texts);
  }
  for (const auto& [name, texts] : boxes) {
    const QLabel* box = Find<QLabel>(name);
    for (const QString& text : texts) {
      const int whole = InkShown(*box, text, 3);
      EXPECT_GT(whole, 0) << name << " " << text.toStdString();
      EXPECT_EQ(InkShown(*box, text, 1), whole) << name << " cuts " << text.toStdString();
    }
  }
  // Narrowed no more than it takes: the value boxes' widest texts still fill most of them.
  const QLabel* value = Find<QLabel>("exValue_0");
  EXPECT_GT(QFontMetricsF(value->font()).horizontalAdvance(QStringLiteral("-888.88")), 0.8 * value->width());
}

// The first and last columns of `widget`'s ink on black, in logical pixels of the window.
std::pair<double, double> InkColumns(QWidget& widget) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double dpr = image.devicePixelRatio();
  int first = image.width(), last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 64 && image.pixel(x, y) != widget.palette().color(QPalette::Window).rgb()) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  const double left = widget.mapTo(widget.window(), QPoint(0, 0)).x();
  return {left + first / dpr, left + (last + 1) / dpr};
}

// Every widest text of every box on black keeps two pixels clear of its edges,
// and the roses' ± two pixels clear of the "=" before it.
TEST_F(MainWindowTest, NumbersKeepClearOfTheirBoxesEdges) {
  std::vector<std::pair<const char*, QStringList>> boxes;
  for (const auto& [name, label] : numberBoxes) boxes.emplace_back(name, WidestNumbers(label));
  boxes.emplace_back("PlusMinus", QStringList{QStringLiteral("±")});
  boxes.emplace_back("Label4_0", QStringList{QStringLiteral("π")});
  for (const auto& [name, texts] : boxes) {
    QLabel* box = Find<QLabel>(name);
    const QString was = box->text();
    const double left = box->mapTo(&window, QPoint(0, 0)).x();
    for (const QString& text : texts) {
      box->setText(text);
      const auto [first, last] = InkColumns(*box);
      EXPECT_GE(first - left, 2) << name << " " << text.toStdString();
      EXPECT_LE(last - left, box->width() - 2) << name << " " << text.toStdString();
    }
    box->setText(was);
  }
  Find<QLabel>("PlusMinus")->setText(QStringLiteral("±"));
  const double equalsEnd = InkColumns(*Find<QLabel>("Label6_0")).second;
  EXPECT_GE(InkColumns(*Find<QLabel>("PlusMinus")).first - equalsEnd, 2) << "\"=\" touches \"±\"";
}

TEST_F(MainWindowTest, PointerMovesAndPressesReachTheController) {
  MoveTo(0.6, -0.8);
  EXPECT_EQ(Text("position1_0"), "0.60");
  EXPECT_EQ(Text("position1_5"), "1.30");
  EXPECT_EQ(Text("exValue_1"), "1.00");
  EXPECT_EQ(TextColour("exValue_0"), QColor(255, 255, 0));
  EXPECT_EQ(TextColour("exValue_1"), QColor(255, 255, 0));
  EXPECT_EQ(window.graphBox().cursor().shape(), Qt::BitmapCursor);
  PressAt(0.6, -0.8);
  EXPECT_GT(CountOf(qRgb(255, 0, 0)), 0);

  MoveTo(1.5, 1.5);
  EXPECT_EQ(TextColour("exValue_0"), QColor(120, 200, 120));
  EXPECT_EQ(window.graphBox().cursor().shape(), Qt::CrossCursor);
}

// A move's readouts are the labels' texts as soon as the move is handled;
// Qt repaints what changed with the next turn of the event loop.
TEST_F(MainWindowTest, AMoveSetsTheLabelsAtOnce) {
  driver.Move(0.6, -0.8);
  EXPECT_EQ(Text("position1_0"), "0.60");
  EXPECT_EQ(TextColour("exValue_0"), QColor(255, 255, 0));
  driver.Move(1.5, 1.5);
  EXPECT_EQ(Text("position1_0"), "1.50");
  EXPECT_EQ(Text("exValue_0"), "4.50");
}

// A screen reader announcing itself for the length of a test.
struct ScreenReader {
  ScreenReader() { QAccessible::setActive(true); }
  ~ScreenReader() { QAccessible::setActive(false); }
};

TEST_F(MainWindowTest, AScreenReaderHearsTheReadoutsFromWhenItTurnsUp) {
  MoveTo(0.6, -0.8);
  EXPECT_EQ(Find<QGroupBox>("Frame2")->accessibleDescription(), "");
  ScreenReader reader;
  EXPECT_EQ(Find<QGroupBox>("Frame2")->accessibleDescription().toStdString(), "x 0.60、y 0.80");
  EXPECT_EQ(Find<QGroupBox>("Frame4")->accessibleDescription().toStdString(), "左辺 1.00、右辺 1.00、曲線上");
  MoveTo(1.5, 1.5);
  EXPECT_EQ(window.graphBox().accessibleDescription().toStdString(), "x 1.50、y -1.50。左辺 4.50、右辺 1.00");
}

// A box in a frame reads what it shows: Qt names an empty label in a
// captioned frame after the caption, which a reader then says in its place.
TEST_F(MainWindowTest, AScreenReaderHearsAnEmptyBoxAsEmptyNotAsItsFrame) {
  ScreenReader reader;
  const auto name = [&](const char* label) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find<QLabel>(label));
    return box ? box->text(QAccessible::Name).toStdString() : "no interface";
  };
  EXPECT_EQ(name("PlusMinus"), "") << "no sign before the value";
  EXPECT_EQ(name("exValue_0"), "0.0");
  Find<QRadioButton>("funcOption11")->click();
  Settle();
  EXPECT_EQ(name("PlusMinus"), "±");
  EXPECT_EQ(name("exValue_0"), "") << "no value until the pointer is read";
  EXPECT_EQ(name("exValue_1"), "");
  EXPECT_EQ(name("funcSymbol_1"), "sin 4θ");
  EXPECT_EQ(name("position1_0"), "0.0");
}

TEST_F(MainWindowTest, KeyboardFindsAndMarksAPointOfTheCurve) {
  ScreenReader reader;
  GraphBox& box = window.graphBox();
  const auto key = [&](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { driver.Key(code, modifiers); };
  key(Qt::Key_Home);
  for (int i = 0; i < 9; ++i) key(Qt::Key_Right, Qt::ShiftModifier);
  for (int i = 0; i < 8; ++i) key(Qt::Key_Right);  // 98 pixels: x = 1.003
  Settle();
  EXPECT_EQ(Text("position1_0"), "1.00");
  EXPECT_EQ(TextColour("exValue_0"), QColor(255, 255, 0));
  EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(box.accessibleDescription().toStdString(), "x 1.00、y 0.00。左辺 1.01、右辺 1.00、曲線上");
  EXPECT_EQ(Find<QGroupBox>("Frame3_0")->accessibleDescription().toStdString(), "r 1.00、θ 0.00 π");
  key(Qt::Key_Space);
  EXPECT_GT(CountOf(qRgb(255, 0, 0)), 0);
  key(Qt::Key_Up, Qt::ShiftModifier);
  key(Qt::Key_Up, Qt::ShiftModifier);  // y = 0.20: off the curve
  Settle();
  EXPECT_EQ(Find<QGroupBox>("Frame4")->accessibleDescription().toStdString(), "左辺 1.05、右辺 1.00");
}

// The graph hands a screen reader the readout of each keyboard step, and
// what T says, as the name of the focus it moves to.
TEST_F(MainWindowTest, AScreenReaderIsHandedEachKeyboardStepAndAnnouncement) {
  ScreenReader reader;
  GraphBox& box = window.graphBox();
  window.activateWindow();
  box.setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }));
  QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&box);
  const auto said = [&] { return graph->childCount() == 1 ? graph->child(0)->text(QAccessible::Name).toStdString() : ""; };
  driver.Key(Qt::Key_Home);
  driver.Key(Qt::Key_Right);
  Settle();
  EXPECT_EQ(said(), "x 0.01、y 0.00。左辺 0.00、右辺 1.00");
  EXPECT_EQ(said(), box.accessibleDescription().toStdString());
  // T asks for the closeness tone; without its ticks (this window's sounds are
  // not there) it is not offered, and the screen reader is told.
  driver.Key(Qt::Key_T);
  EXPECT_FALSE(driver.controller().toneOn());
  EXPECT_EQ(said(), "音を鳴らせないため、近さの音は使えません");
}

// The graph gains the focus as the window would give it, and is told how.
void FocusBy(MainWindow& window, GraphBox& box, Qt::FocusReason reason) {
  window.activateWindow();
  box.setFocus();
  QApplication::processEvents();
  QFocusEvent in(QEvent::FocusIn, reason);
  QApplication::sendEvent(&box, &in);
}

// How many pixels of `colour` the box shows on screen, its overlays with them.
int Painted(GraphBox& box, QRgb colour) {
  QApplication::processEvents();
  const QImage painted = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x) count += painted.pixel(x, y) == colour;
  return count;
}

int Magenta(GraphBox& box) { return Painted(box, qRgb(255, 0, 255)); }

// The probe and the focus frame are for the keyboard: a click that gives the
// graph the focus shows neither, Tab or a probe key shows both, a mouse move
// over the graph hides them again.
TEST_F(MainWindowTest, ProbeAndFocusFrameShowOnlyWhileTheKeyboardExplores) {
  GraphBox& box = window.graphBox();
  FocusBy(window, box, Qt::MouseFocusReason);
  ASSERT_TRUE(box.hasFocus());
  EXPECT_EQ(Magenta(box), 0) << "a click shows the keyboard's probe";
  driver.Key(Qt::Key_Space);
  EXPECT_GT(Magenta(box), 0) << "Space does not show the probe";
  EXPECT_EQ(CountOf(qRgb(255, 0, 0)), 0) << "pressed where nothing was to be seen";
  driver.Move(1.5, 1.5);
  EXPECT_EQ(Magenta(box), 0) << "the mouse moved and the probe stayed";
  driver.Key(Qt::Key_Right);
  EXPECT_GT(Magenta(box), 0) << "an arrow key does not show the probe";
  driver.Move(1.5, 1.5);
  FocusBy(window, box, Qt::ActiveWindowFocusReason);
  EXPECT_EQ(Magenta(box), 0) << "coming back to the window shows what was not shown";
  FocusBy(window, box, Qt::TabFocusReason);
  EXPECT_GT(Magenta(box), 0) << "Tab does not show the probe";
}

// No pointer shows at the keyboard's probe, so on the curve the probe carries
// the pencil itself, as the page's does; the mouse has its own.
TEST_F(MainWindowTest, TheProbeCarriesThePencilOnTheCurve) {
  const QRgb pencilBody = qRgb(0xFF, 0xE0, 0x40);
  GraphBox& box = window.graphBox();
  FocusBy(window, box, Qt::TabFocusReason);
  driver.Key(Qt::Key_Home);
  for (int i = 0; i < 9; ++i) driver.Key(Qt::Key_Right, Qt::ShiftModifier);
  for (int i = 0; i < 7; ++i) driver.Key(Qt::Key_Right);  // 97 pixels: x = 0.99, on the curve
  EXPECT_GT(Painted(box, pencilBody), 0) << "on the curve";
  const QPoint belowTip = (box.contentsRect().topLeft() + box.probe() + QPoint(0, 3)) * box.devicePixelRatioF();
  EXPECT_EQ(box.grab().toImage().pixel(belowTip), qRgb(255, 0, 255)) << "the cross still marks the point";
  driver.Key(Qt::Key_Space);
  EXPECT_EQ(Painted(box, pencilBody), 0) << "the new mark is hidden";
  driver.Key(Qt::Key_Right);
  EXPECT_GT(Painted(box, pencilBody), 0) << "back at the next step on the curve";
  driver.Key(Qt::Key_Right);
  EXPECT_EQ(Painted(box, pencilBody), 0) << "off the curve";
  driver.Move(0.6f, -0.8f);
  EXPECT_EQ(Painted(box, pencilBody), 0) << "the mouse's pencil is its pointer, not drawn";
}

// To a screen reader the graph is a chart, not a window of its own, and
// reaching it by Tab describes where the probe is, not where the mouse was.
TEST_F(MainWindowTest, TheGraphIsAChartAndTabDescribesTheProbe) {
  ScreenReader reader;
  GraphBox& box = window.graphBox();
  QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->role(), QAccessible::Chart);
  driver.Move(1.5, 1.5);
  FocusBy(window, box, Qt::TabFocusReason);
  EXPECT_EQ(box.accessibleDescription().toStdString(), "x 0.00、y 0.00。左辺 0.00、右辺 1.00");
  EXPECT_EQ(graph->childCount(), 0) << "the graph's own focus is the probe's";
}

// A screen reader speaks a new focus: each keyboard step hands it to a new
// child of the graph, named with its readout, even where that is what the
// step before said. The child before stays until the next comes, and clients
// are told of each that goes.
TEST_F(MainWindowTest, EachKeyboardStepIsANewFocusAndTheOneBeforeStaysUntilTheNext) {
  ScreenReader reader;
  GraphBox& box = window.graphBox();
  QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&box);
  FocusBy(window, box, Qt::TabFocusReason);
  ASSERT_TRUE(box.hasFocus());
  std::vector<QAccessible::Id> heard;
  const auto step = [&](int key, const char* readout) {
    driver.Key(key);
    ASSERT_EQ(graph->childCount(), 1);
    QAccessibleInterface* probe = graph->child(0);
    EXPECT_EQ(probe->text(QAccessible::Name).toStdString(), readout);
    EXPECT_TRUE(probe->state().focused);
    EXPECT_EQ(probe->parent(), graph);
    heard.push_back(QAccessible::uniqueId(probe));
  };
  step(Qt::Key_Right, "x 0.01、y 0.00。左辺 0.00、右辺 1.00");
  step(Qt::Key_Left, "x 0.00、y 0.00。左辺 0.00、右辺 1.00");
  EXPECT_NE(QAccessible::accessibleInterface(heard[0]), nullptr) << "the child before went before the next";
  step(Qt::Key_Home, "x 0.00、y 0.00。左辺 0.00、右辺 1.00");
  EXPECT_NE(heard[2], heard[1]) << "the same focus twice goes unspoken";
  EXPECT_EQ(QAccessible::accessibleInterface(heard[0]), nullptr) << "every child is kept";
  EXPECT_NE(QAccessible::accessibleInterface(heard[1]), nullptr);
  box.clearFocus();
  EXPECT_EQ(graph->childCount(), 0) << "what the probe said outlasts the focus";
  EXPECT_EQ(QAccessible::accessibleInterface(heard[1]), nullptr);
}

// The mouse explores in silence and ends what the probe said; announcements
// need the graph's focus.
TEST_F(MainWindowTest, TheMouseSaysNothingAndEndsWhatTheProbeSaid) {
  ScreenReader reader;
  GraphBox& box = window.graphBox();
  QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&box);
  FocusBy(window, box, Qt::TabFocusReason);
  driver.Key(Qt::Key_Right);
  ASSERT_EQ(graph->childCount(), 1);
  driver.Move(-1.18, 1.18);
  EXPECT_EQ(graph->childCount(), 0) << "the probe's readout outlived the mouse";
  driver.Move(-1.0, 1.0);
  EXPECT_EQ(graph->childCount(), 0) << "the mouse was spoken";
  box.clearFocus();
  driver.controller().KeyPress(GraphKey::Tone, false);
  EXPECT_EQ(graph->childCount(), 0) << "said without the focus";
}

// One step of a touch on the graph, placed by where the finger's probe is to
// stand (fingerLift pixels above the fingertip), with the finger already down
// that stays still meanwhile, if any.
struct TouchStep {
  enum { Press, Move, Release, Cancel } what;
  int id = 0;
  double x = 0, y = 0;
  int still = 0;
};

// Plays the steps through Qt's own touch input, as a touch screen or a
// touchpad of this type would; Qt's cancel names no finger.
void Touch(GraphBox& graph, QInputDevice::DeviceType type, const std::vector<TouchStep>& steps) {
  QPointingDevice* device = QTest::createTouchDevice(type);
  for (const TouchStep& step : steps) {
    if (step.what == TouchStep::Cancel) {
      QTouchEvent cancel(QEvent::TouchCancel, device);
      QCoreApplication::sendEvent(&graph, &cancel);
      continue;
    }
    const QPoint at = (graph.ToLogical(step.x, step.y) + QPointF(graph.contentsRect().topLeft()) +
                       QPointF(0, ExplorerController::fingerLift))
                          .toPoint();
    QTest::QTouchEventWidgetSequence touch = QTest::touchEvent(&graph, device);
    if (step.still != 0) touch.stationary(step.still);
    if (step.what == TouchStep::Press) touch.press(step.id, at, &graph);
    if (step.what == TouchStep::Move) touch.move(step.id, at, &graph);
    if (step.what == TouchStep::Release) touch.release(step.id, at, &graph);
  }
}

// The red pixels of the drawing near a point in user units, and those elsewhere.
std::pair<int, int> RedsNearAndElsewhere(const GraphBox& graph, QPointF near) {
  const QImage image = graph.image();
  const double dpr = image.devicePixelRatio();
  const QPointF centre = graph.ToLogical(near.x(), near.y());
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 0, 0))
        ++(std::hypot(x / dpr - centre.x(), y / dpr - centre.y()) <= 5 ? inside : outside);
  return {inside, outside};
}

// A touch screen's finger explores and marks as the explorer decides, with
// its own id, whatever other fingers do; a touch the system takes back leaves
// nothing; a touchpad's touch is the mouse's, never a finger. Each touch on
// the graph gives it the focus as a click does, so the probe it shows stays.
TEST_F(MainWindowTest, FingersMarkAsTheyLiftAndACancelledTouchLeavesNothing) {
  using Step = TouchStep;
  constexpr auto screen = QInputDevice::DeviceType::TouchScreen;
  struct Row {
    const char* name;
    QInputDevice::DeviceType device;
    std::vector<Step> steps;
    std::optional<QPointF> disc;  // where the one disc is, if any
  };
  const Row rows[] = {
      {"a tap on the curve", screen, {{Step::Press, 1, 0.6, -0.8}, {Step::Release, 1, 0.6, -0.8}}, QPointF(0.6, -0.8)},
      {"a drag onto the curve",
       screen,
       {{Step::Press, 1, 1.5, 1.5},
        {Step::Move, 1, 1.0, 1.0},
        {Step::Move, 1, -0.6, 0.8},
        {Step::Release, 1, -0.6, 0.8}},
       QPointF(-0.6, 0.8)},
      {"a drag off the curve",
       screen,
       {{Step::Press, 1, 0.6, -0.8}, {Step::Move, 1, 1.5, 1.5}, {Step::Release, 1, 1.5, 1.5}},
       std::nullopt},
      {"a second finger",
       screen,
       {{Step::Press, 1, 0.6, -0.8},
        {Step::Press, 2, -0.6, 0.8, 1},
        {Step::Move, 2, -0.8, 0.6, 1},
        {Step::Release, 2, -0.8, 0.6, 1},
        {Step::Release, 1, 0.6, -0.8}},
       QPointF(0.6, -0.8)},
      {"a cancelled touch", screen, {{Step::Press, 1, 0.6, -0.8}, {Step::Cancel}}, std::nullopt},
      {"a tap after a cancelled touch",
       screen,
       {{Step::Press, 1, 0.6, -0.8}, {Step::Cancel}, {Step::Press, 2, -0.6, 0.8}, {Step::Release, 2, -0.6, 0.8}},
       QPointF(-0.6, 0.8)},
      {"a touchpad's tap",
       QInputDevice::DeviceType::TouchPad,
       {{Step::Press, 1, 0.6, -0.8}, {Step::Release, 1, 0.6, -0.8}},
       std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fakes::WindowDriver fresh;
    MainWindow& shown = fresh.window();
    shown.show();
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    shown.findChild<QPushButton*>("Command2")->setFocus(Qt::TabFocusReason);
    GraphBox& graph = fresh.graph();
    Touch(graph, row.device, row.steps);
    fresh.Show();
    const auto [near, elsewhere] = RedsNearAndElsewhere(graph, row.disc.value_or(QPointF(0.6, -0.8)));
    EXPECT_EQ(near > 0, row.disc.has_value());
    EXPECT_EQ(elsewhere, 0);
    if (row.device == screen) {
      EXPECT_TRUE(graph.hasFocus());
      EXPECT_TRUE(graph.exploring()) << "the finger's probe is not shown";
    } else {
      EXPECT_FALSE(graph.exploring()) << "a probe above the touchpad's touch";
    }
  }
}

TEST_F(MainWindowTest, CurveButtonsReadTheirEquations) {
  EXPECT_EQ(Find<QRadioButton>("funcOption0")->accessibleName(), "x の 2 乗 プラス y の 2 乗 イコール 1");
  EXPECT_EQ(Find<QRadioButton>("funcOption12")->accessibleName(), "r イコール サイン 3 分の 4 θ");
  EXPECT_EQ(window.graphBox().accessibleName(), "グラフ");
  EXPECT_EQ(Find<QGroupBox>("Frame1")->accessibleName(), "曲線") << "the buttons' group, uncaptioned on screen";
}

// The buttons stand in one column, but their captions' widths differ: the
// arrows across it step through the list as the arrows along it do.
TEST_F(MainWindowTest, ArrowKeysStepThroughTheCurvesInTheirOrder) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QButtonGroup& curves = window.form().curveButtons();
  const struct {
    Qt::Key key;
    const char* name;
    int step;
  } arrows[] = {{Qt::Key_Down, "Down", 1}, {Qt::Key_Right, "Right", 1}, {Qt::Key_Up, "Up", -1}, {Qt::Key_Left, "Left", -1}};
  for (const auto& [key, name, step] : arrows) {
    for (int from = 0; from < curveCount; ++from) {
      curves.button(from)->click();
      curves.button(from)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(curves.button(from), key);
      const int to = std::clamp(from + step, 0, curveCount - 1);
      EXPECT_EQ(curves.checkedId(), to) << name << " from curve " << from;
      EXPECT_EQ(driver.controller().curveIndex(), to) << name << " from curve " << from;
    }
  }
}

TEST_F(MainWindowTest, ChoosingACurveShowsItsSidesAndClearsTheGraph) {
  MoveTo(0.6, -0.8);
  PressAt(0.6, -0.8);
  Find<QRadioButton>("funcOption11")->click();
  Settle();
  EXPECT_EQ(Text("PlusMinus"), "±");
  EXPECT_EQ(Text("funcSymbol_1"), "sin 4θ");
  EXPECT_EQ(CountOf(qRgb(255, 0, 0)), 0);
  Find<QRadioButton>("funcOption9")->click();
  Settle();
  EXPECT_EQ(Text("PlusMinus"), "");
  EXPECT_EQ(Text("funcSymbol_0"), "r cos (θ-π/3 ) ");
}

TEST_F(MainWindowTest, RightPasswordTracesTheCurveInBlue) {
  const QRgb blue = qRgb(0, 0, 250);
  ShowGraph(QStringLiteral("6.29"), [](QInputDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "パスワードの入力");
    EXPECT_EQ(dialog.labelText(), "パスワードを入力して下さい｡");
    EXPECT_EQ(dialog.textEchoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.textValue(), "");
    EXPECT_EQ(ButtonTexts(dialog), (QStringList{"OK", "キャンセル"}));
  });
  EXPECT_EQ(CountOf(blue), 0);
  ShowGraph(std::nullopt);
  EXPECT_EQ(CountOf(blue), 0);
  ShowGraph(QStringLiteral("6.28"));
  const int traced = CountOf(blue);
  EXPECT_GT(traced, 500);
  ShowGraph(QStringLiteral("6.28"), [](QInputDialog& dialog) { EXPECT_EQ(dialog.textValue(), ""); });
  EXPECT_EQ(CountOf(blue), traced) << "tracing again changes nothing";
}

TEST_F(MainWindowTest, ASettingThatCannotBeUsedIsExplainedOnScreenAndTracesNothing) {
  password.fault = "/etc/mirelka/show-graph-password: Permission denied";
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(notice, nullptr) << "no notice";
    shown = notice->windowTitle() + "|" + notice->text();
    notice->accept();
  });
  Find<QPushButton>("Command2")->click();
  EXPECT_TRUE(shown.startsWith("パスワードの設定|")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("/etc/mirelka/show-graph-password: Permission denied")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("sudo mirelka --set-password")) << shown.toStdString();
  EXPECT_EQ(CountOf(qRgb(0, 0, 250)), 0);
}

TEST_F(MainWindowTest, LongAndOddEntriesReachTheCheckWholeAndTraceNothing) {
  const QString entries[] = {QString(10000, u'6'), QStringLiteral("6.28\t"), QStringLiteral("\x01\x02\x1b"),
                             QString(QChar(0xD800)) + QStringLiteral("6.28")};
  for (const QString& entry : entries) {
    ShowGraph(entry);
    EXPECT_EQ(CountOf(qRgb(0, 0, 250)), 0);
  }
  ShowGraph(QString(10000, u'6'));
  EXPECT_EQ(password.last, std::string(10000, '6'));
}

// The prompt hands the check the entry as typed, blanks and full-width digits
// too, and only the whole password traces.
TEST_F(MainWindowTest, EntriesReachTheCheckAsTypedAndOnlyTheWholePasswordTraces) {
  for (const QString& entry : {QString(), QStringLiteral(" 6.28"), QStringLiteral("6.28 "), QStringLiteral("６.２８"),
                               QStringLiteral("6.29")}) {
    ShowGraph(entry);
    EXPECT_EQ(password.last, entry.toStdString());
    EXPECT_EQ(CountOf(qRgb(0, 0, 250)), 0) << entry.toStdString();
  }
  ShowGraph(QStringLiteral("6.28"));
  EXPECT_EQ(password.last, "6.28");
  EXPECT_GT(CountOf(qRgb(0, 0, 250)), 500);
}

// A line copied from elsewhere comes with its line break, which the
// single-line field keeps and no password holds.
TEST_F(MainWindowTest, APastedLineTracesWithoutItsLineBreak) {
  for (const QString& copied : {QStringLiteral("6.28\n"), QStringLiteral("6.28\r\n")}) {
    QGuiApplication::clipboard()->setText(copied);
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* field = dialog->findChild<QLineEdit*>();
      ASSERT_NE(field, nullptr);
      field->paste();
      dialog->accept();
    });
    Find<QPushButton>("Command2")->click();
    EXPECT_EQ(password.last, "6.28");
  }
  EXPECT_GT(CountOf(qRgb(0, 0, 250)), 500);
}

// Under a dark desktop theme the window keeps the light colours its layout
// was drawn for: the hint stays dark blue on pale grey, the separator black.
TEST(DarkDesktop, LeavesTheWindowsColoursAsDesigned) {
  const QPalette before = QApplication::palette();
  QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  {
    fakes::WindowDriver driver;
    MainWindow& window = driver.window();
    const auto colour = [&](const char* name, QPalette::ColorRole role) {
      const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
      return widget ? widget->palette().color(role) : QColor();
    };
    EXPECT_GT(window.palette().color(QPalette::Window).lightness(), 200);
    EXPECT_EQ(colour("Label1", QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_GT(colour("Label1", QPalette::Window).lightness(), 200);
    EXPECT_EQ(colour("Line1", QPalette::WindowText), QColor(Qt::black));
    EXPECT_LT(colour("funcOption0", QPalette::WindowText).lightness(), 60);
    EXPECT_GT(colour("funcOption0", QPalette::Base).lightness(), 200);
  }
  QApplication::setPalette(before);
}

TEST_F(MainWindowTest, EndsThroughTheExitButtonAndTheCloseBox) {
  for (const bool byButton : {true, false}) {
    window.show();  // ending closes it
    QTimer::singleShot(0, [&] {
      if (byButton) Find<QPushButton>("Command1")->click();
      else window.close();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    giveUp.start(3000);
    EXPECT_EQ(QApplication::exec(), 0) << (byButton ? "exit button" : "close box");
  }
}

TEST_F(MainWindowTest, CtrlQEndsTheProgramAsTheExitButtonDoes) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTimer::singleShot(0, [&] { QTest::keyClick(&window.graphBox(), Qt::Key_Q, Qt::ControlModifier); });
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  giveUp.start(3000);
  EXPECT_EQ(QApplication::exec(), 0);
}

// F1 opens Help, in the window's language and with the version; Escape closes it.
TEST_F(MainWindowTest, F1OpensHelpWithTheVersionAndEscapeClosesIt) {
  QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QString text, title;
  bool closed = false;
  QTimer::singleShot(0, [&] {
    auto* help = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(help, nullptr);
    title = help->windowTitle();
    text = help->text();
    QTest::keyClick(help, Qt::Key_Escape);
    closed = QApplication::activeModalWidget() == nullptr;
  });
  QTest::keyClick(&window.graphBox(), Qt::Key_F1);
  EXPECT_EQ(title, "Mirelka について");
  EXPECT_TRUE(text.contains("バージョン 9.8.7")) << text.toStdString();
  EXPECT_TRUE(text.contains("T：近さの音")) << "the keys are not listed";
  EXPECT_TRUE(text.contains("\n  sudo mirelka --set-password\n")) << "the command is not a line to copy whole";
  EXPECT_TRUE(closed) << "Escape left Help open";
}

// Whether a reader can bring every line of the dialog's `label` into view:
// the label holds all of its text, and lies whole in the dialog or in the
// range of the scroll area it sits in.
bool EveryLineInReach(const QLabel& label) {
  if (label.height() < label.heightForWidth(label.width())) return false;
  const QWidget& dialog = *label.window();
  const auto* scroll = qobject_cast<const QScrollArea*>(label.parentWidget()->parentWidget());
  if (!scroll) return dialog.rect().contains(QRect(label.mapTo(&dialog, QPoint()), label.size()));
  const QWidget& view = *scroll->viewport();
  return dialog.rect().contains(QRect(view.mapTo(&dialog, QPoint()), view.size())) && label.width() <= view.width() &&
         label.height() <= view.height() + scroll->verticalScrollBar()->maximum();
}

// On a screen too short for all of its text, Help still lies on the screen
// with its Close button and every line in reach; where it fits, all of its
// text shows at once.
TEST_F(MainWindowTest, HelpFitsItsScreenWithEveryLineInReach) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  ASSERT_EQ(screens[1]->availableGeometry().size(), QSize(640, 400));
  struct Case {
    QScreen* screen;
    const char* language;
  };
  for (const Case& row :
       {Case{screens[0], "ja"}, Case{screens[0], "en"}, Case{screens[1], "ja"}, Case{screens[1], "en"}}) {
    QScreen* const screen = row.screen;
    const char* const language = row.language;
    SCOPED_TRACE(screen->name().toStdString() + " " + language);
    const Translations translations(language);
    window.setScreen(screen);
    window.FitInto(screen->availableGeometry(), {});
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool opened = false;
    QTimer::singleShot(0, [&] {
      auto* help = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(help, nullptr);
      opened = true;
      // Qt lays a message box out again once it is shown: the box as it then stays.
      QCoreApplication::sendPostedEvents(help, QEvent::LayoutRequest);
      const QRect room = help->screen()->availableGeometry();
      EXPECT_EQ(room, screen->availableGeometry());
      EXPECT_TRUE(room.contains(help->frameGeometry()));
      const QAbstractButton* close = help->button(QMessageBox::Close);
      EXPECT_TRUE(help->rect().contains(QRect(close->mapTo(help, QPoint()), close->size())));
      const auto* label = help->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(EveryLineInReach(*label));
      if (screen == screens[0]) {
        EXPECT_EQ(label->visibleRegion(), QRegion(label->rect())) << "the text does not show all at once";
      }
      help->close();
    });
    QTest::keyClick(&window.graphBox(), Qt::Key_F1);
    EXPECT_TRUE(opened);
  }
}

// Ctrl+S saves the graph as kept, trace and marks, as a PNG where the
// standard dialogue says; Ctrl+C copies the same pixels. The probe shown on
// the screen is not in the picture.
TEST_F(MainWindowTest, CtrlSSavesAndCtrlCCopiesTheGraphsPixelsWithoutTheProbe) {
  ShowGraph(QStringLiteral("6.28"));
  PressAt(0.6, -0.8);
  GraphBox& box = window.graphBox();
  FocusBy(window, box, Qt::TabFocusReason);
  ASSERT_GT(Magenta(box), 0) << "the probe is not shown";
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QImage kept = box.image().convertToFormat(QImage::Format_RGB32);
  const auto count = [](const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
  };
  ASSERT_GT(count(kept, qRgb(0, 0, 250)), 500);
  ASSERT_GT(count(kept, qRgb(255, 0, 0)), 0);

  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("worksheet"));
  QString title, suggested;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no file dialogue";
    title = dialog->windowTitle();
    suggested = dialog->selectedFiles().value(0);
    dialog->selectFile(file);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QTest::keyClick(&box, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(title, "グラフを画像で保存");
  EXPECT_TRUE(suggested.endsWith("/mirelka-curve-01.png")) << suggested.toStdString();
  QImage saved(file + ".png", "png");
  ASSERT_FALSE(saved.isNull()) << "nothing saved as " << file.toStdString() << ".png";
  saved = saved.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(saved.size(), kept.size());
  EXPECT_TRUE(saved == kept) << "the saved picture is not the graph's pixels";
  EXPECT_EQ(count(saved, qRgb(255, 0, 255)), 0) << "the probe was saved";

  QGuiApplication::clipboard()->clear();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "nothing copied";
  EXPECT_TRUE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == kept)
      << "the copy is not the graph's pixels";
}

// Ctrl+P prints the same picture through the print dialogue, here into a PDF.
TEST_F(MainWindowTest, CtrlPPrintsTheGraphThroughThePrintDialogue) {
  ShowGraph(QStringLiteral("6.28"));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
  QString title;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no print dialogue";
    title = dialog->windowTitle();
    // Qt's own dialogue: its printer list and its file name, as a user sets them.
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(printers && name) << "not Qt's print dialogue";
    printers->setCurrentIndex(printers->count() - 1);  // Qt lists printing to a PDF file last
    name->setText(pdf);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QTest::keyClick(&window.graphBox(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(title, "グラフの印刷");
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << "nothing printed";
  const QByteArray bytes = printed.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF")) << "not a PDF";
  EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the PDF holds no picture";
}

// Desktops take the size they show best from the window's icon; a lone
// small picture would be stretched blurry in a task switcher.
TEST_F(MainWindowTest, OffersTheIconAtEverySizeTheDesktopAsksFor) {
  const QIcon icon = window.windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (const int side : {16, 32, 48, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side << " px";
    EXPECT_EQ(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side)) << side << " px";
  }
  // The double cone itself: a red rim on top, green below, clear corners.
  const QImage large = icon.pixmap(QSize(256, 256), 1.0).toImage();
  const QColor rim = large.pixelColor(128, 36), lower = large.pixelColor(128, 200);
  EXPECT_GT(rim.red(), 2 * rim.green()) << rim.name().toStdString();
  EXPECT_GT(lower.green(), 2 * lower.red()) << lower.name().toStdString();
  EXPECT_EQ(large.pixelColor(2, 2).alpha(), 0);
}

// Under an English desktop: the window's texts, what a screen reader hears and
// Qt's own buttons are English; the equations and numbers stay as they are.
TEST(EnglishDesktop, ShowsAndSpeaksEnglish) {
  const Translations english("en");
  fakes::WindowDriver driver;
  MainWindow& window = driver.window();
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.findChild<QGroupBox*>("Frame2")->title().isEmpty(); }));
  const auto title = [&](const char* name) { return window.findChild<QGroupBox*>(QString::fromLatin1(name))->title(); };
  const auto button = [&](const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); };
  EXPECT_EQ(title("Frame2"), "Cartesian");
  EXPECT_EQ(title("Frame3_0"), "Polar 1");
  EXPECT_EQ(title("Frame3_1"), "Polar 2");
  EXPECT_EQ(title("Frame4"), "Values of the equation");
  const QLabel* hint = window.findChild<QLabel*>("Label1");
  EXPECT_EQ(hint->text(), "Find the curve with the mouse");
  EXPECT_GE(hint->x(), window.graphBox().geometry().right() + 4) << "the hint grew over the graph";
  EXPECT_EQ(button("Command2")->text(), "Show graph");
  EXPECT_EQ(button("Command1")->text(), "Quit");
  EXPECT_EQ(window.findChild<QRadioButton*>("funcOption0")->text(), "x2 + y2 = 1");
  EXPECT_EQ(window.findChild<QRadioButton*>("funcOption12")->accessibleName(), "r equals sin of 4 thirds θ");
  EXPECT_EQ(window.graphBox().accessibleName(), "Graph");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame1")->accessibleName(), "Curves");

  ScreenReader reader;
  driver.Move(0.6, -0.8);
  driver.Show();
  EXPECT_EQ(window.graphBox().accessibleDescription().toStdString(),
            "x 0.60, y 0.80; left side 1.00, right side 1.00, on the curve");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame3_0")->accessibleDescription().toStdString(), "r 1.00, θ 0.30 π");
  window.activateWindow();
  window.graphBox().setFocus();
  QApplication::processEvents();
  driver.Key(Qt::Key_T);
  QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&window.graphBox());
  ASSERT_EQ(graph->childCount(), 1);
  EXPECT_EQ(graph->child(0)->text(QAccessible::Name), "closeness tone not available: no sound can play");

  QStringList buttons;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Enter Password");
    // A title bar holds the title beside an icon and three buttons.
    const QFontMetrics bar(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GE(dialog->width(), bar.horizontalAdvance(dialog->windowTitle()) + 150);
    EXPECT_EQ(dialog->labelText(), "Please enter the password.");
    buttons = ButtonTexts(*dialog);
    dialog->reject();
  });
  button("Command2")->click();
  EXPECT_EQ(buttons, (QStringList{"OK", "Cancel"}));

  driver.password.fault = "/etc/mirelka/show-graph-password: Permission denied";
  QString notice;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    notice = box->windowTitle() + "|" + box->text();
    box->accept();
  });
  button("Command2")->click();
  EXPECT_EQ(notice.toStdString(),
            "Show-Graph Password|The graph cannot be shown: the show-graph password setting cannot be used.\n\n"
            "/etc/mirelka/show-graph-password: Permission denied\n\n"
            "An administrator can set the password with this command:\n  sudo mirelka --set-password");
}

// Where a control's text lies, by the style that draws it, and how wide the text is.
struct TextPlace {
  QString text;
  QRect room;
  int width;
};

std::optional<TextPlace> PlaceOfText(QWidget* widget) {
  const QFontMetrics metrics(widget->font());
  QStyle* style = widget->style();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), 0, label->margin(), 0));
    return TextPlace{label->text(), room, metrics.horizontalAdvance(label->text())};
  }
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    // The style draws the caption from its label's left edge on, above the frame's line.
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QRect room(label.left(), label.top(), frame->width() - label.left(), label.height());
    return TextPlace{frame->title(), room, metrics.horizontalAdvance(frame->title())};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect room =
        style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    return TextPlace{button->text(), room, metrics.horizontalAdvance(button->text())};
  }
  return std::nullopt;
}

// Every caption, button and label of `window` has room for all of its text;
// how many were looked at.
int ExpectEveryTextWhole(MainWindow& window) {
  window.SetLabelText(TextLabel::ToneState, window.Translated(toneOnSign));  // shown while the tone is on
  int checked = 0;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const std::optional<TextPlace> place = PlaceOfText(widget);
    if (!place || place->text.isEmpty()) continue;
    ++checked;
    const QFontMetrics metrics(widget->font());
    EXPECT_GE(place->room.width(), place->width)
        << widget->objectName().toStdString() << ": \"" << place->text.toStdString() << "\" is cut";
    EXPECT_GE(place->room.height(), metrics.height() - metrics.descent() / 2) << widget->objectName().toStdString();
  }
  return checked;
}

class EveryText : public ::testing::TestWithParam<std::string> {};

// The layout is fixed: in either language each caption, button and label has
// room for all of its text, at the layout's size and shrunk for a small screen.
TEST_P(EveryText, LiesWholeInsideItsControl) {
  const Translations translations(GetParam());
  fakes::WindowDriver driver;
  MainWindow& window = driver.window();
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.findChild<QGroupBox*>("Frame2")->title().isEmpty(); }));
  EXPECT_GT(ExpectEveryTextWhole(window), 40) << "every control with a text is looked at";
  window.FitInto(QRect(0, 0, 640, 480), QMargins(1, 20, 1, 1));
  ASSERT_LT(window.width(), 600);
  EXPECT_GT(ExpectEveryTextWhole(window), 40);
}

// Every language of the program, a new translation's too.
INSTANTIATE_TEST_SUITE_P(Languages, EveryText, ::testing::ValuesIn(BuiltLanguages().begin(), BuiltLanguages().end()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace mirelka
