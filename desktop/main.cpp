#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "desktop/event_wiring.h"
#include "desktop/form.h"
#include "desktop/graph_box.h"
#include "desktop/main_window.h"
#include "desktop/password_dialogue.h"
#include "desktop/password_setting.h"
#include "desktop/show_graph_prompt.h"
#include "desktop/translations.h"
#include "explorer/explorer_controller.h"
#include "explorer/language_table.h"
#include "explorer/show_graph_command.h"

namespace {

// The program's data lies in ../share/mirelka beside its bin/, installed or in
// the build tree alike.
std::filesystem::path DataDir() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() /
         MIRELKA_DATA_SUBDIR;
}

const std::filesystem::path configDir = MIRELKA_CONFIG_DIR;

int Refuse(const QString& why) {
  std::cerr << "mirelka: " << why.toStdString() << "\nTry 'mirelka --help'.\n";
  return 2;
}

// The program's own options; Qt's are Qt's to read.
struct Options {
  QCommandLineOption setPassword{
      QStringLiteral("set-password"),
      QStringLiteral("Ask twice for a new show-graph password and write only its digest to FILE, by default the "
                     "administrator's copy %1.")
          .arg(QString::fromStdString((configDir / mirelka::passwordFileName).string()))};
  QCommandLineOption language{
      QStringLiteral("language"),
      QStringLiteral("Show the window in LANGUAGE: %1; by default the desktop's.")
          .arg(QString::fromStdString(mirelka::LanguageChoice(mirelka::BuiltLanguages()))),
      QStringLiteral("LANGUAGE")};
};

void Describe(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(
      QStringLiteral("Explore the equations of plane curves with the mouse: pick a curve and hunt for it point by "
                     "point."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(options.setPassword);
  parser.addOption(options.language);
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Where --set-password writes."),
                               QStringLiteral("[--set-password [FILE]]"));
  // -platform is one option, not -p -l -a ..., in Qt's way.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// What the command line asks for: an exit status when it says what to do
// instead of opening the window, the window's language when it names one, and
// whether it holds what only the window system's Qt can tell (its own options).
struct Asked {
  std::optional<int> status;
  std::optional<std::string> language = std::nullopt;
  bool forQt = false;
  QStringList unknown = {};
};

// A command line parsed whole, with nothing of Qt's left in it.
Asked Read(const QCommandLineParser& parser, const Options& options) {
  if (parser.isSet(QStringLiteral("help"))) {
    std::cout << parser.helpText().toStdString();
    return {0};
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::cout << "mirelka " << MIRELKA_VERSION << '\n';
    return {0};
  }
  Asked asked;
  if (parser.isSet(options.language)) {
    const QString name = parser.value(options.language);
    asked.language = mirelka::LanguageNamed(name.toStdString(), mirelka::BuiltLanguages());
    if (!asked.language)
      return {Refuse(QStringLiteral("unknown language '%1'; choose %2")
                         .arg(name, QString::fromStdString(mirelka::LanguageChoice(mirelka::BuiltLanguages()))))};
  }
  const QStringList files = parser.positionalArguments();
  if (!parser.isSet(options.setPassword)) {
    if (!files.isEmpty()) return {Refuse(QStringLiteral("unexpected argument: %1").arg(files.front()))};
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

// The command line, read before any window exists so that what needs no
// display (help, version, the password, a wrong language) works without one.
// Qt's own options (-platform, -name, -nograb, ...) differ with the window
// system, and only its Qt knows them: a command line with an option unknown
// here waits for the window's Qt, which takes its own first.
Asked RunCommandLine(int argc, char* argv[]) {
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("mirelka"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MIRELKA_VERSION));
  QCommandLineParser parser;
  const Options options;
  Describe(parser, options);
  const bool parsed = parser.parse(QCoreApplication::arguments());
  // What opens no window is answered at once; --help-all lists Qt's options too.
  const bool answeredHere = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")) ||
                            parser.isSet(options.setPassword);
  QStringList forQt = parser.unknownOptionNames();
  if (parser.isSet(QStringLiteral("help-all"))) forQt.append(QStringLiteral("help-all"));
  if (!forQt.isEmpty() && (parsed || !answeredHere))
    return {.status = std::nullopt, .language = std::nullopt, .forQt = true, .unknown = forQt};
  if (!parsed) return {Refuse(parser.errorText())};
  return Read(parser, options);
}

// Where the window system's Qt cannot start (no display), it cannot tell its
// options either: the command line ends refused, as any wrong one, not aborted.
QStringList unreadOptions;
QtMessageHandler qtMessages = nullptr;
void RefuseUnreadOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  qtMessages(type, context, message);
  if (type != QtFatalMsg) return;
  Refuse(QStringLiteral("Qt could not start to read the options it may know: %1").arg(unreadOptions.join(u' ')));
  std::_Exit(2);
}

// What is left of the command line once the window's Qt has taken its own
// options: anything unknown now is refused.
Asked ReadWhatQtLeft() {
  QCommandLineParser parser;
  const Options options;
  Describe(parser, options);
  const QStringList arguments = QCoreApplication::arguments();
  if (!parser.parse(arguments)) return {Refuse(parser.errorText())};
  // Qt's way of --help-all, with the options of the Qt that runs; it ends the program.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
  return Read(parser, options);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace mirelka;
  Asked asked = RunCommandLine(argc, argv);
  if (asked.status) return *asked.status;

  if (asked.forQt) {
    unreadOptions = asked.unknown;
    qtMessages = qInstallMessageHandler(RefuseUnreadOnFatal);
  }
  QApplication app(argc, argv);
  if (asked.forQt) qInstallMessageHandler(qtMessages);
  QApplication::setApplicationName(QStringLiteral("mirelka"));
  QApplication::setApplicationVersion(QStringLiteral(MIRELKA_VERSION));
  if (asked.forQt) {
    asked = ReadWhatQtLeft();
    if (asked.status) return *asked.status;
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const Translations translations(asked.language.value_or(SystemLanguage(BuiltLanguages())));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.mirelka.Mirelka"));
  Form::InstallFontSubstitutes();

  const auto data = DataDir();
  PasswordSetting password(PasswordSearchOrder(configDir, data), std::cerr);
  MainWindow window(QString::fromStdString((data / "ding.wav").string()));
  ExplorerController controller(window, window.graphBox(), window);
  ShowGraphCommand showGraph(window, controller);
  ShowGraphPrompt prompt(window, showGraph, password);
  const EventWiring wiring(window, controller, prompt);
  controller.Load();
  window.show();
  return QApplication::exec();
}
