#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <string>
#include <string_view>

#include "desktop/form.h"
#include "desktop/main_window.h"

// Widget tests need one application for the whole run, on the offscreen
// platform, with settings folders of their own. Its screen is 800 logical
// pixels square at any scale, room for the window at the layout's size; a
// second beside it, 640 × 400, is as short as a 1280 × 800 screen at scale 2.
int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  double scale = 1;
  for (int i = 1; i < argc; ++i)
    if (const std::string_view argument = argv[i]; argument.starts_with("--scale=")) {
      scale = std::stod(std::string(argument.substr(argument.find('=') + 1)));
      qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    }
  QTemporaryDir home;
  // The bare offscreen platform too, as CTest names it, has the tests' screens rather than its one.
  if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM"); platform.isEmpty() || platform == "offscreen") {
    const QString screens = home.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    const int side = static_cast<int>(800 * scale);
    // The platform adds its screens in the order of their names, the first the primary.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %1},)"
                                  R"( {"name": "test-small", "x": %1, "y": 0, "width": %2, "height": %3}]})")
                       .arg(side)
                       .arg(static_cast<int>(640 * scale))
                       .arg(static_cast<int>(400 * scale))
                       .toUtf8()) < 0)
      return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toUtf8());
  }
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    qputenv(name, (home.path() + '/' + name).toUtf8());
  // The sound library and Qt make a runtime folder in TMPDIR where none is
  // given, and leave it there; this one goes with the home.
  const QString runtime = home.filePath(QStringLiteral("runtime"));
  if (!QDir().mkdir(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) return 1;
  qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  QApplication app(argc, argv);
  // A run meant for another scale that quietly ran at 1 would prove nothing.
  if (const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio(); ratio != scale) {
    std::cerr << "the screen's device-pixel ratio is " << ratio << ", not " << scale << '\n';
    return 1;
  }
  mirelka::Form::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
