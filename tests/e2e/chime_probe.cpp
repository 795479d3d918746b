#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/chime.h"

// chime_probe WAV: plays the chime as the window does, one command a line on
// standard input:
//   (empty)   the chime, as an entry into the curve's band plays it
//   tick N    the closeness tone's tick of step N
//   ticks     prints "ticks yes" or "ticks no": whether the tone is offered
//   seconds   prints the chime's length as the sound thread read it
//   stall     prints the longest the event loop has gone unanswered since the
//             last "stall", and the longest and the median time a command
//             took, in ms
//   plays     prints how many chimes were asked for and the median and
//             longest time each ask took, in ms
// At the end of the input it waits a second and a half, long enough for the
// whole sound, then quits.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  mirelka::Chime chime(QString::fromLocal8Bit(argv[1]), &app);

  // A timer every 5 ms: a gap between its turns is time the thread spent elsewhere.
  QElapsedTimer sinceTurn;
  sinceTurn.start();
  qint64 longestStall = 0;
  std::vector<qint64> commands;
  QTimer heartbeat;
  QObject::connect(&heartbeat, &QTimer::timeout, &app, [&] {
    longestStall = std::max(longestStall, sinceTurn.nsecsElapsed());
    sinceTurn.start();
  });
  heartbeat.start(5);

  std::vector<qint64> plays;
  std::string line;
  const auto run = [&](const std::string& command) {
    QElapsedTimer took;
    took.start();
    if (command.empty()) {
      chime.Play();
      plays.push_back(took.nsecsElapsed());
    } else if (command.rfind("tick ", 0) == 0) {
      chime.Tick(std::stoi(command.substr(5)));
    } else if (command == "ticks") {
      std::printf("ticks %s\n", chime.HasTicks() ? "yes" : "no");
    } else if (command == "seconds") {
      std::printf("seconds %.3f\n", chime.ChimeSeconds());
    } else if (command == "stall") {
      std::sort(commands.begin(), commands.end());
      const auto ms = [](qint64 ns) { return static_cast<double>(ns) / 1e6; };
      std::printf("stall %.1f command %.3f median %.3f\n", ms(longestStall), ms(commands.empty() ? 0 : commands.back()),
                  ms(commands.empty() ? 0 : commands[commands.size() / 2]));
      longestStall = 0;
      commands.clear();
    } else if (command == "plays" && !plays.empty()) {
      std::vector<qint64> sorted = plays;
      std::sort(sorted.begin(), sorted.end());
      std::printf("plays %zu median %.3f longest %.3f\n", sorted.size(),
                  static_cast<double>(sorted[sorted.size() / 2]) / 1e6, static_cast<double>(sorted.back()) / 1e6);
    }
    commands.push_back(took.nsecsElapsed());
    std::fflush(stdout);
  };
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char bytes[256];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    for (ssize_t i = 0; i < n; ++i) {
      if (bytes[i] != '\n') {
        line += bytes[i];
        continue;
      }
      run(line);
      line.clear();
    }
    if (n <= 0) {
      input.setEnabled(false);
      QTimer::singleShot(1500, &app, &QCoreApplication::quit);
    }
  });
  return QApplication::exec();
}
