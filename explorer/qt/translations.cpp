#include "explorer/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <string>
#include <vector>

namespace mirelka {

Language SystemLanguage() {
  const QLocale system = QLocale::system();
  std::vector<std::string> names;
  for (const QString& name : system.uiLanguages()) names.push_back(name.toStdString());
  return DesktopLanguage(system.name().toStdString(), names);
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

QString Translated(const char* context, std::string_view original) {
  const QByteArray source(original.data(), static_cast<qsizetype>(original.size()));
  return QCoreApplication::translate(context, source.constData());
}

}  // namespace mirelka
