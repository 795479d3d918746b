#include "desktop/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <string>
#include <vector>

namespace mirelka {

// The messages' locale by its name, as the environment gives it: Qt reports
// "C.UTF-8" by the first of LANGUAGE's languages instead.
std::string SystemLanguage(Languages languages) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = qEnvironmentVariable(name); !locale.isEmpty()) break;
  std::vector<std::string> names;
  for (const QString& name : QLocale::system().uiLanguages()) names.push_back(name.toStdString());
  return DesktopLanguage(locale.toStdString(), names, languages);
}

// Qt finds each catalogue by the language's locale, a region's before its
// language's (qtbase_pt_BR, then qtbase_pt). The original needs only Qt's own;
// without Qt's, its buttons stay in English and the window is whole all the same.
Translations::Translations(const std::string& language) {
  const QLocale locale(QString::fromStdString(language));
  const QString separator = QStringLiteral("_");
  if (language != originalLanguage && program_.load(locale, QStringLiteral("mirelka"), separator, QStringLiteral(":/i18n")))
    QCoreApplication::installTranslator(&program_);
  if (qt_.load(locale, QStringLiteral("qtbase"), separator, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&program_);
}

QString Translated(Text text) {
  const QByteArray source(text.original.data(), static_cast<qsizetype>(text.original.size()));
  if (text.context.empty()) return QString::fromUtf8(source);
  const QByteArray context(text.context.data(), static_cast<qsizetype>(text.context.size()));
  return QCoreApplication::translate(context.constData(), source.constData());
}

}  // namespace mirelka
