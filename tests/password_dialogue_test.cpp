#include "app/password_dialogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "explorer/password_setting.h"

namespace mirelka {
namespace {

namespace fs = std::filesystem;

class PasswordDialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("mirelka-dialogue-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Setting() const { return dir / passwordFileName; }
  int Run(const std::string& input, const fs::path& file) {
    std::istringstream in(input);
    out.str({});
    return SetPasswordDialogue(file, in, out, false);
  }
  bool Check(std::string_view entry) {
    std::ostringstream log;
    PasswordSetting setting({Setting()}, log);
    return setting.Matches(entry);
  }

  fs::path dir;
  std::ostringstream out;
};

TEST_F(PasswordDialogueTest, WritesADigestThatTheCheckAccepts) {
  ASSERT_EQ(Run("6.28\n6.28\n", Setting()), 0) << out.str();
  std::ifstream file(Setting());
  const std::string written((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(written.find("6.28"), std::string::npos);
  EXPECT_NE(written.find("showGraphPassword = $argon2id$"), std::string::npos);
  EXPECT_EQ(out.str().find("6.28"), std::string::npos);
  EXPECT_TRUE(Check("6.28"));
}

TEST_F(PasswordDialogueTest, ChangesNothingOnDifferentOrEmptyEntries) {
  ASSERT_EQ(Run("1.23\n1.23\n", Setting()), 0) << out.str();
  for (const char* input : {"6.28\n6.29\n", "\n\n", "6.28\n", ""}) {
    EXPECT_EQ(Run(input, Setting()), 1) << input;
    EXPECT_NE(out.str().find("nothing changed"), std::string::npos) << out.str();
  }
  EXPECT_TRUE(Check("1.23"));
}

TEST_F(PasswordDialogueTest, IntoAMissingFolderFails) {
  EXPECT_EQ(Run("6.28\n6.28\n", dir / "missing" / "folder" / passwordFileName), 1);
  EXPECT_NE(out.str().find("Could not set the password"), std::string::npos);
}

}  // namespace
}  // namespace mirelka
