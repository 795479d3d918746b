#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QStyleFactory>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/password_dialogue.h"
#include "explorer/password_setting.h"
#include "explorer/qt/main_window.h"

namespace {

// The program's data lies in ../share/mirelka beside its bin/, installed or in
// the build tree alike.
std::filesystem::path DataDir() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return program.parent_path().parent_path() / MIRELKA_DATA_SUBDIR;
}

const std::filesystem::path configDir = MIRELKA_CONFIG_DIR;

}  // namespace

int main(int argc, char* argv[]) {
  using namespace mirelka;
  if (argc >= 2 && std::string_view(argv[1]) == "--set-password") {
    const std::filesystem::path target = argc >= 3 ? argv[2] : configDir / passwordFileName;
    return SetPasswordDialogue(target, std::cin, std::cout, isatty(STDIN_FILENO) != 0);
  }

  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The window speaks Japanese whatever the locale, Qt's own buttons too.
  QTranslator qtStrings;
  if (qtStrings.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtStrings);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.mirelka.Mirelka"));
  MainWindow::InstallFontSubstitutes();

  const auto data = DataDir();
  PasswordSetting password(PasswordSearchOrder(configDir, data), std::cerr);
  MainWindow window(QString::fromStdString((data / "ding.wav").string()), password);
  window.show();
  return QApplication::exec();
}
