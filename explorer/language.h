#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirelka {

// The languages a build speaks, by the names of their translations' files
// (mirelka_en.ts is "en", mirelka_pt_BR.ts "pt_BR"), the original first.
using Languages = std::span<const std::string>;

// Japanese is the original: the texts are written in it, and it needs no translation.
inline constexpr std::string_view originalLanguage = "ja";

// `name` if it is one of `languages`, exactly as the command line names it.
std::optional<std::string> LanguageNamed(std::string_view name, Languages languages);

// The names of `languages` as a sentence says them: "ja, en or pt_BR".
std::string LanguageChoice(Languages languages);

// The desktop's choice: the first of the user-interface languages (BCP 47 or
// POSIX names, most wanted first) that `languages` has, else the original. The
// C locale (C, C.UTF-8, POSIX, or none set) is the program as designed,
// whatever else is listed; `locale` is its name as LC_ALL, LC_MESSAGES or LANG
// gives it, the first that is set.
std::string DesktopLanguage(std::string_view locale, const std::vector<std::string>& uiLanguages,
                            Languages languages);

// The first of `uiLanguages`, as a browser lists them, that `languages` has,
// else the original. A name with a region takes that region's translation
// before the language's own ("pt-BR": pt_BR, then pt).
std::string PreferredLanguage(const std::vector<std::string>& uiLanguages, Languages languages);

}  // namespace mirelka
