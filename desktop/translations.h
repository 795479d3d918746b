#pragma once

#include <QString>
#include <QTranslator>
#include <string>
#include <string_view>

#include "curves/translatable.h"
#include "explorer/language.h"

namespace mirelka {

// The desktop's language for the window among `languages`, from the system locale.
std::string SystemLanguage(Languages languages);

// The window's texts and Qt's own (OK, Cancel) in one language, one of the
// program's, for as long as this lives. Build the window after it.
class Translations {
 public:
  explicit Translations(const std::string& language);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator program_;
  QTranslator qt_;
};

// A text in the chosen language; one without a context as it is.
QString Translated(Text text);

}  // namespace mirelka
