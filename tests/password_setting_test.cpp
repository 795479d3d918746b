/*
 * Tests of how the password setting is found, read and matched. Each test gets a folder with "etc"
 * for the administrator's copy and "share" for the default, and PasswordSearchOrder makes the
 * search list from the two. A test writes a digest or some unusable text, asks a PasswordSetting
 * about entries, and reads its complaints from log. The rule throughout is that a setting that
 * cannot be used matches nothing.
 */
#include "explorer/password_setting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mirelka {
namespace {

namespace fs = std::filesystem;

class PasswordSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In a parameterised test the test's name contains a slash, so dir is nested and
    // create_directories makes the levels between.
    dir = fs::temp_directory_path() /
          ("mirelka-password-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test give the same path again, so remains of an earlier run are cleared
    // first.
    fs::remove_all(dir);
    fs::create_directories(dir / "etc");
    fs::create_directories(dir / "share");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Admin() const { return dir / "etc" / passwordFileName; }
  fs::path Default() const { return dir / "share" / passwordFileName; }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it.
  void WriteFile(const fs::path& file, const std::string& text) const { std::ofstream(file) << text; }
  void SetDigest(const fs::path& file, std::string_view password) const {
    std::string why;
    ASSERT_TRUE(WritePasswordDigest(file, password, why)) << why;
  }
  bool Check(std::string_view entry) {
    // The log is shared by all checks in a test, so complaints add up over several calls.
    PasswordSetting setting(PasswordSearchOrder(dir / "etc", dir / "share"), log);
    return setting.Matches(entry);
  }

  fs::path dir;
  std::ostringstream log;
};

TEST_F(PasswordSettingTest, RightEntryMatchesAndOthersDoNot) {
  SetDigest(Default(), "6.28");
  PasswordSetting setting(PasswordSearchOrder(dir / "etc", dir / "share"), log);
  EXPECT_TRUE(setting.Matches("6.28"));
  // Entries are compared exactly: no trimming of spaces, no folding of full-width digits, and no
  // match on a mere beginning.
  for (const std::string_view wrong : {"6.29", "", " 6.28", "6.28 ", "６.２８", "6.2"})
    EXPECT_FALSE(setting.Matches(wrong)) << wrong;
  // A wrong entry is not a fault of the setting, so nothing is logged.
  EXPECT_EQ(log.str(), "");
}

TEST_F(PasswordSettingTest, OddEntriesNeitherMatchNorFail) {
  SetDigest(Default(), "6.28");
  PasswordSetting setting(PasswordSearchOrder(dir / "etc", dir / "share"), log);
  EXPECT_FALSE(setting.Matches(std::string(10000, '6')));
  // The explicit length keeps the zero byte in the entry. Were the entry cut at that byte, "6.28"
  // would be left and would match.
  EXPECT_FALSE(setting.Matches(std::string("6.28\0", 5)));
  EXPECT_FALSE(setting.Matches("6.28\n"));
  EXPECT_FALSE(setting.Matches("\xff\xfe\x80"));
}

TEST_F(PasswordSettingTest, AdministratorsCopyTakesPrecedence) {
  SetDigest(Default(), "6.28");
  SetDigest(Admin(), "1.23");
  EXPECT_TRUE(Check("1.23"));
  EXPECT_FALSE(Check("6.28"));
}

TEST_F(PasswordSettingTest, BrokenAdministratorsCopyDoesNotReopenTheDefault) {
  SetDigest(Default(), "6.28");
  WriteFile(Admin(), "showGraphPassword = 6.28\n");
  // The administrator's file exists but holds no digest. Falling through to the default copy would
  // accept this entry, so the search must stop at the first file there is.
  EXPECT_FALSE(Check("6.28"));
  EXPECT_NE(log.str().find("not an Argon2id digest"), std::string::npos) << log.str();
  EXPECT_EQ(log.str().find("6.28"), std::string::npos) << "a value in the clear is not repeated";
}

struct BrokenCase {
  const char* name;
  const char* contents;  // nullptr: no file at all; "<dir>": a folder in its place
  const char* reason;
  // Lets GoogleTest print a row by its name instead of its raw bytes.
  friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds only the parameter, since the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class BrokenSettingTest : public PasswordSettingTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSettingTest, MatchesNothingAndSaysWhyOnce) {
  const BrokenCase& c = GetParam();
  // With a folder at the file's path the path exists but cannot be read as a file, which differs
  // from the "missing" row, where nothing is made.
  if (c.contents && std::string(c.contents) == "<dir>") fs::create_directories(Default());
  else if (c.contents) WriteFile(Default(), c.contents);
  PasswordSetting setting(PasswordSearchOrder(dir / "etc", dir / "share"), log);
  EXPECT_FALSE(setting.Matches(""));
  EXPECT_FALSE(setting.Matches("6.28"));
  const std::string said = log.str();
  EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  // If the first newline is also the last character, the log holds exactly one line, although
  // Matches was called twice.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSettingTest,
    ::testing::Values(
        BrokenCase{"missing", nullptr, "no settings file"}, BrokenCase{"empty", "", "has no showGraphPassword line"},
        BrokenCase{"unreadable", "<dir>", "Is a directory"},
        BrokenCase{"no_key", "# nothing here\npassword = x\n", "has no showGraphPassword line"},
        BrokenCase{"plain_text", "showGraphPassword = 6.28\n", "not an Argon2id digest"},
        BrokenCase{"other_scheme", "showGraphPassword = $2b$12$abcdefghijklmnopqrstuuNy0zTIY2lXyc6lSn1aaaaaaaaaaaa\n",
                   "not an Argon2id digest"},
        BrokenCase{"argon2i", "showGraphPassword = $argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g\n",
                   "not an Argon2id digest"},
        BrokenCase{"truncated_digest", "showGraphPassword = $argon2id$v=19$m=65536,t=2,p=1$KPdO8Vsw\n", ""},
        BrokenCase{"binary", "\x01\x02\xff\xfe=\n\n", "has no showGraphPassword line"}),
    [](const auto& test) { return std::string(test.param.name); });

// Reads the file in the source tree, and checks that it holds a digest of the right kind, not
// which password it belongs to.
TEST(ShippedPassword, IsAnArgon2idDigest) {
  std::string why;
  EXPECT_TRUE(ReadPasswordDigest(fs::path(MIRELKA_SOURCE_DIR) / "resources" / passwordFileName, why)) << why;
}

}  // namespace
}  // namespace mirelka
