#include "explorer/language.h"

#include <algorithm>

namespace mirelka {
namespace {

// "en-US", "en_us.UTF-8" and "EN_US@euro" alike: "en_us".
std::string Normal(std::string_view name) {
  std::string normal(name.substr(0, name.find_first_of(".@")));
  for (char& c : normal) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '-') c = '_';
  }
  return normal;
}

std::string Primary(std::string_view name) {
  const std::string normal = Normal(name);
  return normal.substr(0, normal.find('_'));
}

const std::string* Find(Languages languages, const std::string& normal) {
  const auto found =
      std::find_if(languages.begin(), languages.end(), [&](const std::string& l) { return Normal(l) == normal; });
  return found == languages.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> LanguageNamed(std::string_view name, Languages languages) {
  if (std::find(languages.begin(), languages.end(), name) == languages.end()) return std::nullopt;
  return std::string(name);
}

std::string LanguageChoice(Languages languages) {
  std::string choice;
  for (std::size_t i = 0; i < languages.size(); ++i)
    choice += (i == 0 ? "" : i + 1 == languages.size() ? " or " : ", ") + languages[i];
  return choice;
}

std::string DesktopLanguage(std::string_view locale, const std::vector<std::string>& uiLanguages,
                            Languages languages) {
  // No locale set at all is the C locale too, whatever LANGUAGE lists, as gettext has it.
  if (const std::string primary = Primary(locale); primary.empty() || primary == "c" || primary == "posix")
    return std::string(originalLanguage);
  return PreferredLanguage(uiLanguages, languages);
}

std::string PreferredLanguage(const std::vector<std::string>& uiLanguages, Languages languages) {
  for (const std::string& name : uiLanguages) {
    if (const std::string normal = Normal(name); normal.find('_') != std::string::npos)
      if (const std::string* language = Find(languages, normal)) return *language;
    if (const std::string primary = Primary(name); !primary.empty())
      if (const std::string* language = Find(languages, primary)) return *language;
  }
  return std::string(originalLanguage);
}

}  // namespace mirelka
