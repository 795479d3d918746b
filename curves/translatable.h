#pragma once

#include <string_view>

namespace mirelka {

// A text the learner reads or hears: the Japanese original and the context it
// is marked in. The window shows or speaks its translation into the chosen
// language, found by the two together; a text with no context is shown as it is.
struct Text {
  std::string_view context;
  std::string_view original;
  friend constexpr bool operator==(const Text&, const Text&) = default;
};

// A text that is the same in every language: numbers, brackets, equations.
constexpr Text Untranslated(std::string_view text) { return {{}, text}; }

}  // namespace mirelka

// Marks a translatable text; the translation tools read the marks from the sources.
#define MIRELKA_TEXT(context, text) (::mirelka::Text{context, text})
