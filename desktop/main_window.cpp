#include "desktop/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QCloseEvent>
#include <QDirIterator>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <cmath>

#include "desktop/chime.h"
#include "desktop/form.h"
#include "desktop/graph_box.h"
#include "desktop/screen_reader.h"
#include "desktop/translations.h"
#include "explorer/form.h"

namespace mirelka {
namespace {

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Every rendered size, so the desktop picks a sharp one for each place it shows the window.
QIcon ProgramIcon() {
  QIcon icon;
  for (QDirIterator file(QStringLiteral(":/org.mirelka.Mirelka/icons")); file.hasNext();) icon.addFile(file.next());
  return icon;
}

// Help, whose text scrolls where the screen is too short for all of it, so
// that the dialog and its Close button stay on the screen.
class HelpBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // Qt sizes the box for its text and centres it over its parent as it is shown.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    FitScreen();
  }
  // Qt sizes the box anew at each change of its layout, reckoning without the scroll area: it would cut the text.
  bool event(QEvent* event) override {
    if (scrolls_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
    return QMessageBox::event(event);
  }

 private:
  void FitScreen() {
    const QRect room = screen()->availableGeometry();
    // Its frame is not known before it is shown: the window manager's is most likely the main window's.
    const QWindow* owner = parentWidget() ? parentWidget()->windowHandle() : nullptr;
    const QMargins frame = owner ? owner->frameMargins() : QMargins();
    const int over = height() + frame.top() + frame.bottom() - room.height();
    if (over <= 0) return;
    // Qt's name for the message's label: without it, the box stays as Qt lays it out.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !layout() || layout()->indexOf(label) < 0) return;
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    delete layout()->replaceWidget(label, scroll);
    scroll->setWidget(label);
    // Laid out at once, before the box is on the screen, rather than once the event loop turns.
    scroll->show();
    layout()->invalidate();
    setFixedSize(width(), height() - over);
    layout()->activate();
    scrolls_ = true;
  }

  bool scrolls_ = false;
};

}  // namespace

MainWindow::MainWindow(const QString& chimeFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  // The layout fixes the window's colours, dark blue on pale grey among them,
  // so it keeps the style's light palette whatever the desktop's theme.
  setPalette(style()->standardPalette());
  setWindowTitle(mirelka::Translated(formTitle));
  setWindowIcon(ProgramIcon());
  ScreenReader::InstallFactory();
  form_ = std::make_unique<Form>(*this);
  FitInto(screen()->availableGeometry(), {});
  screenReader_ = std::make_unique<ScreenReader>(form_->graph(), form_->readoutFrames());
  chime_ = new Chime(chimeFile, this);
}

MainWindow::~MainWindow() = default;

void MainWindow::FitInto(QRect room, QMargins frame) {
  const QSize border(frame.left() + frame.right(), frame.top() + frame.bottom());
  const double scale = FitScale(room.width(), room.height(), border.width(), border.height());
  if (scale != form_->scale()) form_->Lay(scale);
  setFixedSize(Pixels(windowWidthTwips, scale), Pixels(windowHeightTwips, scale));
  // The layout's place where the frame fits the screen; on a smaller one, as
  // much of it as the screen holds, its top left corner first.
  const QSize whole = size() + border;
  move(std::max(room.left(), std::min(Pixels(windowLeftTwips), room.right() + 1 - whole.width())),
       std::max(room.top(), std::min(Pixels(windowTopTwips), room.bottom() + 1 - whole.height())));
}

// Once only, and only where the frame does not fit as placed: a window the
// window manager put elsewhere, or that the user moved, stays where it is.
void MainWindow::FitFrame() {
  if (framed_ || !windowHandle()) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  framed_ = true;
  const QRect room = screen()->availableGeometry();
  if (!room.contains(frameGeometry())) FitInto(room, frame);
}

GraphBox& MainWindow::graphBox() { return form_->graph(); }

void MainWindow::SetLabelText(TextLabel label, std::string_view utf8) { form_->label(label).setText(FromUtf8(utf8)); }

void MainWindow::SetValueColor(int index, Rgb colour) {
  QLabel& label = form_->label(ExValue(index));
  const QColor ink(colour.red, colour.green, colour.blue);
  if (label.palette().color(QPalette::WindowText) == ink) return;
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, ink);
  label.setPalette(palette);
}

void MainWindow::PlayChime() { chime_->Play(); }

std::string MainWindow::AskText(Text title, Text message) {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("PasswordPrompt"));
  dialog.setPalette(palette());
  dialog.setWindowTitle(mirelka::Translated(title));
  dialog.setLabelText(mirelka::Translated(message));
  dialog.setTextEchoMode(QLineEdit::Password);
  dialog.setTextValue({});
  // Wide enough that a window manager's title bar, with its buttons, shows the title whole.
  // The dialogue's layout sizes it from its contents, so the message's room sets the width.
  const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  if (auto* label = dialog.findChild<QLabel*>())
    label->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) * 5 / 4 + 140);
  if (dialog.exec() != QDialog::Accepted) return {};
  // A pasted line keeps its line break in the field, which no password can hold.
  QString typed = dialog.textValue();
  typed.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  std::string entry = typed.toStdString();
  dialog.setTextValue({});  // the entry does not linger in the dialogue's field
  return entry;
}

void MainWindow::Beep() { chime_->Beep(); }

void MainWindow::ShowNotice(Text title, Text message, std::string_view detail) {
  QMessageBox notice(QMessageBox::Warning, mirelka::Translated(title),
                     mirelka::Translated(message).arg(FromUtf8(detail)), QMessageBox::Ok, this);
  notice.setObjectName(QStringLiteral("Notice"));
  notice.setPalette(palette());
  notice.exec();
}

void MainWindow::EndProgram() { QCoreApplication::quit(); }

std::string MainWindow::Translated(Text text) { return mirelka::Translated(text).toStdString(); }

void MainWindow::Say(std::string_view utf8) { screenReader_->Say(FromUtf8(utf8)); }

void MainWindow::Hush() { screenReader_->Hush(); }

void MainWindow::DescribeReadouts(const ReadoutSpeech& speech) { screenReader_->Describe(speech); }

bool MainWindow::ToneAvailable() { return chime_->HasTicks(); }

void MainWindow::PlayTick(int step) { chime_->Tick(step); }

std::chrono::milliseconds MainWindow::ChimeLength() {
  return std::chrono::milliseconds(std::lround(chime_->ChimeSeconds() * 1000));
}

void MainWindow::ShowProbe(bool shown, int x, int y) { form_->graph().ShowProbe(shown, QPoint(x, y)); }

void MainWindow::ShowHelp(Text title, Text message) {
  HelpBox help(QMessageBox::NoIcon, mirelka::Translated(title),
               mirelka::Translated(message).arg(QCoreApplication::applicationVersion()), QMessageBox::Close, this);
  help.setObjectName(QStringLiteral("Help"));
  help.setTextFormat(Qt::PlainText);
  help.setIconPixmap(windowIcon().pixmap(64));
  help.setPalette(palette());
  help.setEscapeButton(QMessageBox::Close);
  help.exec();
}

std::string MainWindow::KeepPicture(GraphPicture how, Text title, std::string_view fileName) {
  const QImage picture = form_->graph().image();
  switch (how) {
    case GraphPicture::Save: {
      const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
      const QString start = QDir(QDir(pictures).exists() ? pictures : QDir::homePath()).filePath(FromUtf8(fileName));
      QString chosen = QFileDialog::getSaveFileName(this, mirelka::Translated(title), start, QStringLiteral("PNG (*.png)"));
      if (chosen.isEmpty()) return {};
      if (!chosen.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) chosen += QLatin1String(".png");
      QImageWriter writer(chosen, "png");
      if (!writer.write(picture)) return (chosen + QStringLiteral(": ") + writer.errorString()).toStdString();
      return {};
    }
    case GraphPicture::Copy:
      QGuiApplication::clipboard()->setImage(picture);
      return {};
    case GraphPicture::Print: {
      QPrinter printer;
      printer.setDocName(FromUtf8(fileName));
      QPrintDialog dialog(&printer, this);
      dialog.setWindowTitle(mirelka::Translated(title));
      if (dialog.exec() != QDialog::Accepted) return {};
      QPainter painter;
      if (!painter.begin(&printer)) return "the printer " + printer.printerName().toStdString() + " cannot be used";
      // As large as the page allows, the graph's proportions kept.
      const QRect page = painter.viewport();
      const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
      painter.setViewport(page.x(), page.y(), size.width(), size.height());
      painter.setWindow(QRect(QPoint(), picture.size()));
      painter.drawImage(0, 0, picture);
      return {};
    }
  }
  return {};
}

// The form is finished once the window is on its way to the screen, before
// anything is painted: mapped some 20 ms sooner than with the fonts loaded first.
void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitFrame();
  if (std::exchange(finished_, true)) return;
  QTimer::singleShot(0, this, [this] { form_->Finish(); });
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitFrame();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  EndProgram();
}

}  // namespace mirelka
