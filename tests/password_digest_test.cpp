#include "explorer/password_digest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirelka {
namespace {

constexpr std::string_view digest = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g";

struct SettingsFile {
  const char* name;
  std::string text;
  std::optional<std::string> read;  // the digest read, or none
};

class ReadSettings : public ::testing::TestWithParam<SettingsFile> {};

// Lines end at a newline, the last one also at the end of the text; a
// carriage return, spaces and tabs around the key and the value do not count.
TEST_P(ReadSettings, FindsTheDigestOnItsOwnLineOnly) {
  std::string why;
  EXPECT_EQ(ParsePasswordSettings(GetParam().text, why), GetParam().read) << why;
  if (!GetParam().read) {
    EXPECT_EQ(why, "has no showGraphPassword line");
  }
}

const std::string line = "showGraphPassword = " + std::string(digest);

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadSettings,
    ::testing::Values(SettingsFile{"plain", line + "\n", std::string(digest)},
                      SettingsFile{"no_final_newline", line, std::string(digest)},
                      SettingsFile{"crlf", "# kept by hand\r\n\r\n" + line + "\r\n", std::string(digest)},
                      SettingsFile{"tabs_and_spaces", "\t showGraphPassword\t=\t" + std::string(digest) + " \t\n",
                                   std::string(digest)},
                      SettingsFile{"after_other_keys", "colour = blue\n\n\n" + line + "\nother = 1\n", std::string(digest)},
                      SettingsFile{"commented_out", "# " + line + "\n", std::nullopt},
                      SettingsFile{"joined_to_the_line_before", "colour = blue " + line + "\n", std::nullopt},
                      SettingsFile{"empty", "", std::nullopt}, SettingsFile{"newlines_only", "\n\n\n", std::nullopt}),
    [](const ::testing::TestParamInfo<SettingsFile>& file) { return std::string(file.param.name); });

}  // namespace
}  // namespace mirelka
