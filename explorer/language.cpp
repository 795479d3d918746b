#include "explorer/language.h"

namespace mirelka {
namespace {

// The language part of "en", "en-US", "en_GB.UTF-8", lower-cased.
std::string Primary(std::string_view name) {
  std::string primary(name.substr(0, name.find_first_of("-_.@")));
  for (char& c : primary)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return primary;
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "ja") return Language::Japanese;
  if (name == "en") return Language::English;
  return std::nullopt;
}

Language DesktopLanguage(std::string_view locale, const std::vector<std::string>& uiLanguages) {
  // No locale set at all is the C locale too, whatever LANGUAGE lists, as gettext has it.
  if (const std::string primary = Primary(locale); primary.empty() || primary == "c" || primary == "posix")
    return Language::Japanese;
  return PreferredLanguage(uiLanguages);
}

Language PreferredLanguage(const std::vector<std::string>& uiLanguages) {
  for (const std::string& name : uiLanguages) {
    const std::string primary = Primary(name);
    if (primary == "en") return Language::English;
    if (primary == "ja") return Language::Japanese;
  }
  return Language::Japanese;
}

}  // namespace mirelka
