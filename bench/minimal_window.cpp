#include <QApplication>
#include <QLabel>

// One label in a window of Mirelka's size: the least a Qt Widgets program costs.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Mirelka"));
  label.setWindowTitle(QStringLiteral("minimal"));
  label.setFixedSize(685, 569);
  label.move(74, 101);
  label.show();
  return QApplication::exec();
}
