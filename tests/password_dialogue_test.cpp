/*
 * Tests of the dialogue that sets the show-graph password, fed from strings except in the last
 * test, which needs a real terminal mode to look at. Each test has its own temporary folder: Run
 * lets the dialogue write the setting there, and Check reads it back through PasswordSetting, so a
 * digest is judged by the code that uses it. The dialogue wants the entry twice, and returns 0
 * when the setting is written and 1 when it is refused or fails.
 */
#include "app/password_dialogue.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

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
    std::string name = (fs::temp_directory_path() / "mirelka-dialogue-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the name is final only after this call.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir = name;
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Setting() const { return dir / passwordFileName; }
  int Run(const std::string& input, const fs::path& file) {
    std::istringstream in(input);
    // Emptied first, so that a test sees the messages of its latest run alone.
    out.str({});
    return SetPasswordDialogue(file, in, out, false);
  }
  bool Check(std::string_view entry) {
    std::ostringstream log;
    // A new setting for each check, so nothing remembered from an earlier file can answer.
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
  // Two different entries, two empty ones, an input that ends before the second entry, and no
  // input at all. The password set before the loop must survive all four.
  for (const char* input : {"6.28\n6.29\n", "\n\n", "6.28\n", ""}) {
    EXPECT_EQ(Run(input, Setting()), 1) << input;
    EXPECT_NE(out.str().find("nothing changed"), std::string::npos) << out.str();
  }
  EXPECT_TRUE(Check("1.23"));
}

// The file's own mode is the digest writer's, tested with it.
TEST_F(PasswordDialogueTest, MakesMissingFoldersReadableByAllWhateverTheUmask) {
  const fs::path folder = dir / "etc" / "mirelka";
  // Under this umask a folder made with mode 0755 would come out as 0700, so the modes expected
  // below cannot come from mkdir alone. The old umask is put back before the first assertion,
  // which may leave the test early.
  const mode_t before = umask(077);
  const int status = Run("6.28\n6.28\n", folder / passwordFileName);
  umask(before);
  ASSERT_EQ(status, 0) << out.str();
  using enum fs::perms;
  for (const fs::path& made : {dir / "etc", folder})
    EXPECT_EQ(fs::status(made).permissions(), owner_all | group_read | group_exec | others_read | others_exec) << made;
}

TEST_F(PasswordDialogueTest, SaysTheSystemsReasonWhenTheFolderCannotBeMade) {
  // A plain file where a folder is needed makes the system refuse with "Not a directory".
  std::ofstream(dir / "file") << "in the way\n";
  EXPECT_EQ(Run("6.28\n6.28\n", dir / "file" / "folder" / passwordFileName), 1);
  EXPECT_NE(out.str().find("Could not set the password"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Not a directory"), std::string::npos) << out.str();
}

TEST_F(PasswordDialogueTest, TakesALineWithoutItsEndingOfEitherKind) {
  ASSERT_EQ(Run("1.23\r\n1.23\r\n", Setting()), 0) << out.str();
  EXPECT_TRUE(Check("1.23"));
  EXPECT_FALSE(Check("1.23\r"));
}

TEST_F(PasswordDialogueTest, RefusesALineLongerThanAPasswordWithoutReadingItAll) {
  const std::string huge(1 << 20, 'x');
  std::istringstream in(huge + "\n" + huge + "\n");
  EXPECT_EQ(SetPasswordDialogue(Setting(), in, out, false), 1);
  EXPECT_NE(out.str().find("at most 4096 bytes"), std::string::npos) << out.str();
  // The stream's position shows how much was taken: reading the first line whole would put it past
  // 1,048,576.
  EXPECT_LT(in.tellg(), 8192) << "read on past the limit";
  EXPECT_FALSE(fs::exists(Setting()));
}

// Interrupted at the prompt, the dialogue leaves the terminal echoing, and
// ends as the signal would have.
TEST_F(PasswordDialogueTest, GivesTheTerminalItsEchoBackWhenInterrupted) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    int terminal = -1;
    // The child gets the new terminal as its standard input and output, while the parent keeps the
    // other end and can read the echo flag there.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::ostringstream ignored;
      // _exit keeps the child from running the fixture's TearDown, which would remove the parent's
      // folder. Either exit code counts as a normal end, so the check for a death by signal would
      // fail.
      _exit(SetPasswordDialogue(Setting(), std::cin, ignored, true) == 0 ? 0 : 4);
    }
    // Waits until the dialogue has turned echo off, then interrupts it.
    termios mode{};
    // Waits at most 1000 × 10 ms, about ten seconds. A signal sent while echo is still on would
    // prove nothing about restoring it.
    for (int i = 0; i < 1000; ++i) {
      tcgetattr(terminal, &mode);
      if (!(mode.c_lflag & ECHO)) break;
      usleep(10000);
    }
    // The child is killed and reaped first, because FAIL leaves the test at once.
    if (mode.c_lflag & ECHO) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      close(terminal);
      FAIL() << "echo never went off";
    }
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    // Read only after the child has ended, so whatever it restores is already in place.
    tcgetattr(terminal, &mode);
    EXPECT_TRUE(mode.c_lflag & ECHO) << "echo stays off after signal " << signal;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "signal " << signal;
    close(terminal);
  }
}

}  // namespace
}  // namespace mirelka
