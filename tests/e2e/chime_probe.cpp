#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include "explorer/qt/chime.h"

// chime_probe WAV: plays the chime once for each line on standard input, as an
// entry into the curve's band does, and at the end of the input waits a second
// and a half, long enough for the whole sound, then quits.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  mirelka::Chime chime(QString::fromLocal8Bit(argv[1]), &app);
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char bytes[64];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    for (ssize_t i = 0; i < n; ++i)
      if (bytes[i] == '\n') chime.Play();
    if (n <= 0) {
      input.setEnabled(false);
      QTimer::singleShot(1500, &app, &QCoreApplication::quit);
    }
  });
  return QApplication::exec();
}
