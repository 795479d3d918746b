#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

// The yardstick for how soon a window answers the pointer: a window of
// Mirelka's size whose one label shows where the pointer is, written plainly.
namespace {

class LabelWindow : public QWidget {
 public:
  LabelWindow() {
    setWindowTitle(QStringLiteral("label"));
    setFixedSize(685, 569);
    move(74, 101);
    setMouseTracking(true);
    // Clear of the area the pointer crosses, so the window has every move.
    label_.setGeometry(460, 20, 200, 24);
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    label_.setText(QStringLiteral("%1, %2").arg(at.x()).arg(at.y()));
  }

 private:
  QLabel label_{QStringLiteral("-, -"), this};
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  LabelWindow window;
  window.show();
  return QApplication::exec();
}
