#include "web/core/password_page.h"

#include <emscripten/bind.h>

#include <utility>

#include "explorer/password_digest.h"

namespace mirelka {

using emscripten::val;

PasswordPage::PasswordPage(val catalogue) : window_(val::object(), std::move(catalogue), MIRELKA_VERSION) {}

val PasswordPage::Texts() {
  val out = val::object();
  for (const auto& [name, text] : {std::pair{"title", makerTitle}, std::pair{"intro", makerIntro},
                                   std::pair{"first", makerFirst}, std::pair{"second", makerSecond},
                                   std::pair{"make", makerButton}, std::pair{"working", makerWorking},
                                   std::pair{"done", makerDone}, std::pair{"failed", makerFailed}})
    out.set(name, window_.Translated(text));
  return out;
}

std::string PasswordPage::EntryFault(const std::string& first, const std::string& second) {
  if (first != second) return window_.Translated(entriesDiffer);
  if (first.empty()) return window_.Translated(entryEmpty);
  if (first.size() > longestPassword) return window_.Translated(entryTooLong);
  if (!IsPasswordText(first)) return window_.Translated(entryNotText);
  return {};
}

std::string PasswordPage::FileText(const std::string& digest) const { return PasswordSettingsText(digest); }

EMSCRIPTEN_BINDINGS(password_page) {
  emscripten::class_<PasswordPage>("PasswordPage")
      .constructor<val>()
      .function("Texts", &PasswordPage::Texts)
      .function("EntryFault", &PasswordPage::EntryFault)
      .function("FileText", &PasswordPage::FileText);
}

}  // namespace mirelka
