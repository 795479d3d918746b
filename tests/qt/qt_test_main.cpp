#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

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
  mirelka::MainWindow::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
