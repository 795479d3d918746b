#include "explorer/language_table.h"

#include <string>
#include <vector>

namespace mirelka {

Languages BuiltLanguages() {
  // MIRELKA_TRANSLATIONS: the translations' names, quoted and in order, as the build found their files.
  static const std::vector<std::string> table{std::string(originalLanguage), MIRELKA_TRANSLATIONS};
  return table;
}

}  // namespace mirelka
