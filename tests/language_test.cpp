/*
 * Tests of how the starting language is picked from a desktop's locale and its list of wanted
 * languages, how a language is looked up by name, and how the choice is worded. The language table
 * is an argument of each function, so the same code runs over two languages and over four. Both
 * tables begin with "ja", the result expected when nothing wanted is found.
 */
#include "explorer/language.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace mirelka {
namespace {

// The program's languages today, and with two more as volunteers might add them.
const std::array<std::string, 2> twoLanguages{"ja", "en"};
// Having both "pt" and "pt_BR" tells a region's match from a fall back to its language: pt-BR must
// give "pt_BR", and pt-PT must give "pt".
const std::array<std::string, 4> fourLanguages{"ja", "en", "pt", "pt_BR"};

struct DesktopCase {
  const char* name;
  const char* locale;
  std::vector<std::string> uiLanguages;
  const char* expected;
  // Rows that leave this out run over the two languages.
  Languages languages = twoLanguages;
};

class DesktopLanguageTest : public ::testing::TestWithParam<DesktopCase> {};

// The order of uiLanguages decides, not the locale: with ja_JP and a list starting at en-US the
// answer is "en". The locale overrules the list only when it is C, POSIX or empty, and then the
// original is expected even if English is asked for.
TEST_P(DesktopLanguageTest, IsTheFirstWantedThatThereIsElseTheOriginal) {
  const DesktopCase& c = GetParam();
  EXPECT_EQ(DesktopLanguage(c.locale, c.uiLanguages, c.languages), c.expected);
}

// The last argument names each test after its row, so row names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopLanguageTest,
    ::testing::Values(
        DesktopCase{"english", "en_US", {"en-US", "en-Latn-US", "en"}, "en"},
        DesktopCase{"british_posix_name", "en_GB", {"en_GB.UTF-8"}, "en"},
        DesktopCase{"japanese", "ja_JP", {"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
        DesktopCase{"japanese_then_english", "en_GB", {"ja", "ja-JP", "en", "en-US"}, "ja"},
        DesktopCase{"english_then_japanese", "ja_JP", {"en-US", "en", "ja", "ja-JP"}, "en"},
        DesktopCase{"french_then_english", "fr_FR", {"fr", "fr-FR", "en", "en-US"}, "en"},
        DesktopCase{"french_alone", "fr_FR", {"fr-FR", "fr"}, "ja"},
        DesktopCase{"upper_case", "en_US", {"EN-us"}, "en"},
        DesktopCase{"c_locale", "C", {"C"}, "ja"},
        DesktopCase{"c_locale_with_english_asked", "C", {"en", "en-US"}, "ja"},
        DesktopCase{"c_utf8", "C.UTF-8", {"en"}, "ja"},
        DesktopCase{"posix", "POSIX", {"en"}, "ja"},
        DesktopCase{"nothing_listed", "", {}, "ja"},
        DesktopCase{"unset_with_english_asked", "", {"en", "en-US"}, "ja"},
        DesktopCase{"empty_entries", "de_DE", {"", "-", "en"}, "en"},
        // "eng" and "jav" are other languages, not English or Japanese.
        DesktopCase{"lookalike_codes", "de_DE", {"eng", "jav"}, "ja"},
        // With more translations: a region's before its language's, and the C locale still the original.
        DesktopCase{"a_region", "pt_BR", {"pt-BR", "pt"}, "pt_BR", fourLanguages},
        DesktopCase{"another_region", "pt_PT", {"pt-PT", "pt"}, "pt", fourLanguages},
        DesktopCase{"posix_region_name", "pt_BR", {"pt_BR.UTF-8"}, "pt_BR", fourLanguages},
        DesktopCase{"new_language_after_english", "de_DE", {"de", "en", "pt"}, "en", fourLanguages},
        DesktopCase{"new_language_in_the_c_locale", "C.UTF-8", {"pt-BR"}, "ja", fourLanguages},
        DesktopCase{"not_yet_translated", "pt_BR", {"pt-BR"}, "ja"}),
    [](const auto& test) { return std::string(test.param.name); });

// Nothing is normalised here, unlike for the desktop's list: case, separator and length all count.
// "en_US" is not cut down to "en", and "e" does not match as a prefix.
TEST(LanguageNamed, KnowsTheTablesNamesExactly) {
  for (const std::string& name : twoLanguages) EXPECT_EQ(LanguageNamed(name, twoLanguages), name);
  for (const char* other : {"", "JA", "en_US", "fr", "japanese", "e", "en ", "pt"})
    EXPECT_EQ(LanguageNamed(other, twoLanguages), std::nullopt) << other;
  EXPECT_EQ(LanguageNamed("pt_BR", fourLanguages), "pt_BR");
  EXPECT_EQ(LanguageNamed("pt-BR", fourLanguages), std::nullopt);
}

// Only the last name is joined by "or", so two names have no comma.
TEST(LanguageChoice, ReadsAsASentence) {
  EXPECT_EQ(LanguageChoice(twoLanguages), "ja or en");
  EXPECT_EQ(LanguageChoice(fourLanguages), "ja, en, pt or pt_BR");
}

}  // namespace
}  // namespace mirelka
