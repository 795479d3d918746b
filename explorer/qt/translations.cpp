#include "explorer/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <string>
#include <vector>

namespace mirelka {

// The messages' locale by its name, as the environment gives it: Qt reports
// "C.UTF-8" by the first of LANGUAGE's languages instead.
Language SystemLanguage() {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = qEnvironmentVariable(name); !locale.isEmpty()) break;
  std::vector<std::string> names;
  for (const QString& name : QLocale::system().uiLanguages()) names.push_back(name.toStdString());
  return DesktopLanguage(locale.toStdString(), names);
}

// Japanese is the original: only Qt's own strings need a translation for it.
// Without Qt's, its buttons stay in English and the window is whole all the same.
Translations::Translations(Language language) {
  if (language == Language::English) {
    if (program_.load(QStringLiteral(":/i18n/mirelka_en.qm"))) QCoreApplication::installTranslator(&program_);
  } else if (qt_.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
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
