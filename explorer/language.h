#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelka {

// The languages the window speaks: Japanese as designed, and English.
enum class Language { Japanese, English };

// "ja" or "en", as the command line names them; nothing for any other name.
std::optional<Language> LanguageNamed(std::string_view name);

// The desktop's choice: English where English comes before Japanese among the
// user-interface languages (BCP 47 or POSIX names, most wanted first), Japanese
// otherwise. The C locale (C, C.UTF-8, POSIX, or none set) is the program as designed,
// whatever else is listed; `locale` is its name as LC_ALL, LC_MESSAGES or
// LANG gives it, the first that is set.
Language DesktopLanguage(std::string_view locale, const std::vector<std::string>& uiLanguages);

// English where English comes before Japanese among `uiLanguages`, as a browser lists them; Japanese otherwise.
Language PreferredLanguage(const std::vector<std::string>& uiLanguages);

}  // namespace mirelka
