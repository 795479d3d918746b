#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <iostream>

#include "explorer/qt/form.h"
#include "explorer/qt/main_window.h"

// Widget tests need one application for the whole run, on the offscreen
// platform, with settings folders of their own.
int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    qputenv(name, (home.path() + '/' + name).toUtf8());
  QApplication app(argc, argv);
  // A run meant for another scale that quietly ran at 1 would prove nothing.
  for (const QString& argument : QCoreApplication::arguments()) {
    if (!argument.startsWith(QStringLiteral("--expect-scale="))) continue;
    const double expected = argument.section(u'=', 1).toDouble();
    if (const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio(); ratio != expected) {
      std::cerr << "the screen's device-pixel ratio is " << ratio << ", not " << expected << '\n';
      return 1;
    }
  }
  mirelka::Form::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
