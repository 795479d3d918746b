/*
 * Settles the command line first and opens the window only if nothing there has already decided
 * the exit status. RunCommandLine works under a short-lived QCoreApplication and returns an Asked;
 * main exits with its status when one is set, otherwise it builds a QApplication and the window's
 * objects on its own stack. Those objects hold on to one another in order of declaration, so they
 * are torn down in reverse once the event loop ends. The password file's default place, configDir,
 * is shared by the dialogue that writes it and the setting that the window's prompt uses.
 */
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/password_dialogue.h"
#include "explorer/explorer_controller.h"
#include "explorer/password_setting.h"
#include "explorer/qt/event_wiring.h"
#include "explorer/qt/form.h"
#include "explorer/qt/graph_box.h"
#include "explorer/qt/main_window.h"
#include "explorer/qt/show_graph_prompt.h"
#include "explorer/qt/translations.h"
#include "explorer/show_graph_command.h"

namespace {

// The program's data lies in ../share/mirelka beside its bin/, installed or in
// the build tree alike.
std::filesystem::path DataDir() {
  // Needs a living application object, since Qt works out the directory from it. A program in
  // /usr/bin gives /usr here, and the data subdirectory is joined to that.
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() /
         MIRELKA_DATA_SUBDIR;
}

const std::filesystem::path configDir = MIRELKA_CONFIG_DIR;

int Refuse(const QString& why) {
  std::cerr << "mirelka: " << why.toStdString() << "\nTry 'mirelka --help'.\n";
  // 2 marks a command line that was refused, apart from the 1 that SetPasswordDialogue returns
  // when no password was set.
  return 2;
}

// What the command line asks for: an exit status when it says what to do
// instead of opening the window, and the window's language when it names one.
struct Asked {
  // Presence is what counts, not the value: a status of 0, as after --help, still ends the program
  // before the window.
  std::optional<int> status;
  std::optional<mirelka::Language> language = std::nullopt;
};

// The command line, read before any window exists so that it needs no display.
Asked RunCommandLine(int argc, char* argv[]) {
  // Gone when this function returns, which it must be before main makes its QApplication: Qt
  // allows one application object at a time.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("mirelka"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MIRELKA_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Explore the equations of plane curves with the mouse: pick a curve and hunt for it point by "
                     "point."));
  parser.addHelpOption();
  parser.addVersionOption();
  // Declared without a value, because QCommandLineOption cannot make a value optional; FILE is
  // therefore read as a positional argument.
  const QCommandLineOption setPassword(
      QStringLiteral("set-password"),
      QStringLiteral("Ask twice for a new show-graph password and write only its digest to FILE, by default the "
                     "administrator's copy %1.")
          .arg(QString::fromStdString((configDir / mirelka::passwordFileName).string())));
  parser.addOption(setPassword);
  const QCommandLineOption language(
      QStringLiteral("language"),
      QStringLiteral("Show the window in LANGUAGE: ja (Japanese) or en (English); by default the desktop's."),
      QStringLiteral("LANGUAGE"));
  parser.addOption(language);
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Where --set-password writes."),
                               QStringLiteral("[--set-password [FILE]]"));
  // Qt's own options (-platform xcb, -style fusion, ...) are passed on to it.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // These take a value, so the parser must swallow the word after them: otherwise the xcb of
  // "-platform xcb" would count as a positional argument and be refused below.
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style",
                           "stylesheet"}) {
    QCommandLineOption qtOption(QString::fromLatin1(name), {}, QStringLiteral("value"));
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  // Plain switches: given a value name, they would swallow the next argument.
  for (const char* name : {"reverse", "widgetcount"}) {
    QCommandLineOption qtOption(QString::fromLatin1(name));
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  // parse() only reports errors, where process() would print and exit by itself. An unknown option
  // is refused even beside --help.
  if (!parser.parse(QCoreApplication::arguments())) return {Refuse(parser.errorText())};
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    std::cout << parser.helpText().toStdString();
    return {0};
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::cout << "mirelka " << MIRELKA_VERSION << '\n';
    return {0};
  }
  Asked asked;
  if (parser.isSet(language)) {
    const QString name = parser.value(language);
    asked.language = mirelka::LanguageNamed(name.toStdString());
    if (!asked.language) return {Refuse(QStringLiteral("unknown language '%1'; choose ja or en").arg(name))};
  }
  const QStringList files = parser.positionalArguments();
  if (!parser.isSet(setPassword)) {
    if (!files.isEmpty()) return {Refuse(QStringLiteral("unexpected argument: %1").arg(files.front()))};
    // With status left empty, main goes on to open the window.
    return asked;
  }
  if (files.size() > 1) return {Refuse(QStringLiteral("--set-password takes one FILE at most"))};
  // A name that looks like an option is far likelier a mistyped one than a file.
  if (!files.isEmpty() && files.front().startsWith(u'-'))
    return {Refuse(QStringLiteral("refusing to write to %1, which looks like an option; to mean a file, write ./%1")
                       .arg(files.front()))};
  const std::filesystem::path target =
      files.isEmpty() ? configDir / mirelka::passwordFileName : std::filesystem::path(files.front().toStdString());
  // Prompts and reasons on standard error, where they show even with the output sent elsewhere.
  return {mirelka::SetPasswordDialogue(target, std::cin, std::cerr, isatty(STDIN_FILENO) != 0)};
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace mirelka;
  const Asked asked = RunCommandLine(argc, argv);
  if (asked.status) return *asked.status;

  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(MIRELKA_VERSION));
  // The application takes ownership of the style.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Kept as a named object so that it outlives the window and the event loop.
  const Translations translations(asked.language.value_or(SystemLanguage()));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.mirelka.Mirelka"));
  Form::InstallFontSubstitutes();

  const auto data = DataDir();
  PasswordSetting password(PasswordSearchOrder(configDir, data), std::cerr);
  MainWindow window(QString::fromStdString((data / "ding.wav").string()));
  ExplorerController controller(window, window.graphBox(), window);
  ShowGraphCommand showGraph(window, controller);
  ShowGraphPrompt prompt(window, showGraph, password);
  // Declared last, so it is destroyed first, while the window, controller and prompt it was given
  // still exist.
  const EventWiring wiring(window, controller, prompt);
  // Runs once the wiring stands and before the window is first shown.
  controller.Load();
  window.show();
  return QApplication::exec();
}
