/*
 * Checks how DesktopLanguage chooses between English and Japanese from a locale name and a list of
 * languages, and which codes LanguageNamed accepts. The desktop cases form a table that runs
 * through one parameterised test.
 */
#include "explorer/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirelka {
namespace {

struct DesktopCase {
  const char* name;
  const char* locale;
  // The order counts: the first entry in either language decides and others are passed over, so
  // fr, fr-FR, en gives English. The locale can override the list: with C, C.UTF-8, POSIX or an
  // empty name, Japanese is expected even where "en" is listed.
  std::vector<std::string> uiLanguages;
  Language expected;
};

class DesktopLanguageTest : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopLanguageTest, IsEnglishOnlyWhereEnglishComesBeforeJapanese) {
  const DesktopCase& c = GetParam();
  EXPECT_EQ(DesktopLanguage(c.locale, c.uiLanguages), c.expected);
}

using enum Language;
// The lambda at the end makes each case's name part of its test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopLanguageTest,
    ::testing::Values(
        DesktopCase{"english", "en_US", {"en-US", "en-Latn-US", "en"}, English},
        DesktopCase{"british_posix_name", "en_GB", {"en_GB.UTF-8"}, English},
        DesktopCase{"japanese", "ja_JP", {"ja-JP", "ja-Jpan-JP", "ja"}, Japanese},
        DesktopCase{"japanese_then_english", "en_GB", {"ja", "ja-JP", "en", "en-US"}, Japanese},
        DesktopCase{"english_then_japanese", "ja_JP", {"en-US", "en", "ja", "ja-JP"}, English},
        DesktopCase{"french_then_english", "fr_FR", {"fr", "fr-FR", "en", "en-US"}, English},
        DesktopCase{"french_alone", "fr_FR", {"fr-FR", "fr"}, Japanese},
        DesktopCase{"upper_case", "en_US", {"EN-us"}, English},
        DesktopCase{"c_locale", "C", {"C"}, Japanese},
        DesktopCase{"c_locale_with_english_asked", "C", {"en", "en-US"}, Japanese},
        DesktopCase{"c_utf8", "C.UTF-8", {"en"}, Japanese},
        DesktopCase{"posix", "POSIX", {"en"}, Japanese},
        DesktopCase{"nothing_listed", "", {}, Japanese},
        DesktopCase{"unset_with_english_asked", "", {"en", "en-US"}, Japanese},
        DesktopCase{"empty_entries", "de_DE", {"", "-", "en"}, English},
        // "eng" and "jav" are other languages, not English or Japanese.
        DesktopCase{"lookalike_codes", "de_DE", {"eng", "jav"}, Japanese}),
    [](const auto& test) { return std::string(test.param.name); });

// The match is exact: other case, a region or a trailing space gives nullopt, not a near guess.
TEST(LanguageNamed, KnowsJaAndEnAlone) {
  EXPECT_EQ(LanguageNamed("ja"), Japanese);
  EXPECT_EQ(LanguageNamed("en"), English);
  for (const char* other : {"", "JA", "en_US", "fr", "japanese", "e", "en "}) EXPECT_EQ(LanguageNamed(other), std::nullopt) << other;
}

}  // namespace
}  // namespace mirelka
