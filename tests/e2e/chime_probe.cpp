#include <QApplication>
#include <QTimer>

#include "explorer/qt/chime.h"

// Plays the chime given on the command line once, then quits after a second
// and a half, long enough for the whole sound.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  mirelka::Chime chime(QString::fromLocal8Bit(argv[1]), &app);
  QTimer::singleShot(300, &app, [&chime] { chime.Play(); });
  QTimer::singleShot(1800, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
