#include "desktop/password_dialogue.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "desktop/password_setting.h"

namespace mirelka {
namespace {

namespace fs = std::filesystem;

class PasswordDialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "mirelka-dialogue-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir = name;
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

TEST_F(PasswordDialogueTest, ChangesNothingOnDifferentOrMissingEntries) {
  ASSERT_EQ(Run("1.23\n1.23\n", Setting()), 0) << out.str();
  const std::pair<const char*, const char*> cases[] = {{"6.28\n6.29\n", "The two entries differ"},
                                                       {"\n\n", "An empty password is not allowed"},
                                                       {"6.28\n", "The password was given only once"},
                                                       {"", "No password given"}};
  for (const auto& [input, said] : cases) {
    EXPECT_EQ(Run(input, Setting()), 1) << input;
    EXPECT_NE(out.str().find(std::string(said) + "; nothing changed."), std::string::npos) << out.str();
  }
  EXPECT_TRUE(Check("1.23"));
}

// Bytes the window and the page could never send: not UTF-8, or a NUL.
TEST_F(PasswordDialogueTest, RefusesWhatIsNotUtf8TextOrHoldsANul) {
  for (const std::string& entry : {std::string("6.2\xff"), std::string("\xc3"), std::string("\xc0\xae"),
                                  std::string("\xed\xa0\x80"), std::string("\xf4\x90\x80\x80"), std::string("6\0" "28", 4)}) {
    EXPECT_EQ(Run(entry + "\n" + entry + "\n", Setting()), 1) << out.str();
    EXPECT_NE(out.str().find("UTF-8 text without NUL; nothing changed"), std::string::npos) << out.str();
    EXPECT_FALSE(fs::exists(Setting()));
  }
  for (const std::string entry : {"円周率", "pi \xf0\x9f\x8d\xb0", "\xc3\xa9t\xc3\xa9"}) {
    EXPECT_EQ(Run(entry + "\n" + entry + "\n", Setting()), 0) << out.str();
    EXPECT_TRUE(Check(entry));
  }
}

// Refused before anything is asked, and without making any folder.
TEST_F(PasswordDialogueTest, RefusesAFileNameThatNamesNoFile) {
  const std::pair<fs::path, const char*> cases[] = {{"", "an empty FILE names no file"},
                                                    {".", ". names a folder, not a file"},
                                                    {"/", "/ names a folder, not a file"},
                                                    {dir / "new" / "..", "names a folder, not a file"},
                                                    {dir / "new/", "names a folder, not a file"},
                                                    {dir, "is a folder; name a file in it, such as"}};
  for (const auto& [file, said] : cases) {
    std::istringstream in("6.28\n6.28\n");
    out.str({});
    EXPECT_EQ(SetPasswordDialogue(file, in, out, false), 1) << file;
    EXPECT_NE(out.str().find(said), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("nothing changed"), std::string::npos) << out.str();
    EXPECT_EQ(in.tellg(), 0) << file << ": asked although the file cannot be written";
  }
  EXPECT_FALSE(fs::exists(dir / "new"));
  EXPECT_TRUE(fs::is_empty(dir));
}

// Set, but where a learner's program cannot reach it: said, with the remedy.
TEST_F(PasswordDialogueTest, SaysWhenLearnersCannotReachTheFolder) {
  const fs::path folder = dir / "private";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_EQ(Run("6.28\n6.28\n", folder / passwordFileName), 0) << out.str();
  EXPECT_NE(out.str().find("learners cannot read it: " + folder.string() + " (mode 0700)"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("chmod o+x " + folder.string() + "\n"), std::string::npos) << out.str();
  fs::permissions(folder, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  ASSERT_EQ(Run("6.28\n6.28\n", folder / passwordFileName), 0) << out.str();
  EXPECT_EQ(out.str().find(folder.string() + " (mode"), std::string::npos) << out.str();
}

// The file's own mode is the digest writer's, tested with it.
TEST_F(PasswordDialogueTest, MakesMissingFoldersReadableByAllWhateverTheUmask) {
  const fs::path folder = dir / "etc" / "mirelka";
  const mode_t before = umask(077);
  const int status = Run("6.28\n6.28\n", folder / passwordFileName);
  umask(before);
  ASSERT_EQ(status, 0) << out.str();
  using enum fs::perms;
  for (const fs::path& made : {dir / "etc", folder})
    EXPECT_EQ(fs::status(made).permissions(), owner_all | group_read | group_exec | others_read | others_exec) << made;
}

TEST_F(PasswordDialogueTest, SaysTheSystemsReasonWhenTheFolderCannotBeMade) {
  std::ofstream(dir / "file") << "in the way\n";
  EXPECT_EQ(Run("6.28\n6.28\n", dir / "file" / "folder" / passwordFileName), 1);
  EXPECT_NE(out.str().find("Could not set the password"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Not a directory"), std::string::npos) << out.str();
}

TEST_F(PasswordDialogueTest, TakesALineWithoutItsEndingOfEitherKindOrNone) {
  ASSERT_EQ(Run("1.23\r\n1.23\r\n", Setting()), 0) << out.str();
  EXPECT_TRUE(Check("1.23"));
  EXPECT_FALSE(Check("1.23\r"));
  // The last line may have no ending at all.
  ASSERT_EQ(Run("6.28\n6.28", Setting()), 0) << out.str();
  EXPECT_TRUE(Check("6.28"));
}

TEST_F(PasswordDialogueTest, RefusesALineLongerThanAPasswordWithoutReadingItAll) {
  const std::string huge(1 << 20, 'x');
  std::istringstream in(huge + "\n" + huge + "\n");
  EXPECT_EQ(SetPasswordDialogue(Setting(), in, out, false), 1);
  EXPECT_NE(out.str().find("at most 4096 bytes"), std::string::npos) << out.str();
  EXPECT_LT(in.tellg(), 8192) << "read on past the limit";
  EXPECT_FALSE(fs::exists(Setting()));
}

// The dialogue on a terminal of its own, seen and typed on from the other end.
class TerminalDialogueTest : public PasswordDialogueTest {
 protected:
  void TearDown() override {
    if (child > 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    if (terminal >= 0) close(terminal);
    PasswordDialogueTest::TearDown();
  }

  // Runs the dialogue, writing to `file`, as the terminal's session leader;
  // false when no pseudo-terminal can be had here.
  bool Start(const fs::path& file) {
    child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) return false;
    if (child == 0) _exit(SetPasswordDialogue(file, std::cin, std::cerr, true));
    return true;
  }

  bool EchoIs(bool on) {
    for (int i = 0; i < 1000; ++i) {
      termios mode{};
      if (tcgetattr(terminal, &mode) == 0 && static_cast<bool>(mode.c_lflag & ECHO) == on) return true;
      usleep(10000);
    }
    return false;
  }
  // Reads what the terminal shows until `text` has appeared `times` times in
  // all, or the terminal closes, or 10 s pass.
  bool Shows(std::string_view text, int times = 1) {
    for (int i = 0; i < 1000; ++i) {
      int seen = 0;
      for (auto at = shown.find(text); at != std::string::npos; at = shown.find(text, at + 1)) ++seen;
      if (seen >= times) return true;
      pollfd ready{terminal, POLLIN, 0};
      if (poll(&ready, 1, 10) <= 0) continue;
      char bytes[256];
      const ssize_t n = read(terminal, bytes, sizeof bytes);
      if (n <= 0) return false;
      shown.append(bytes, static_cast<std::size_t>(n));
    }
    return false;
  }
  // Asleep in the terminal's read after its prompt, the dialogue is waiting
  // for what is typed: a signal or Ctrl+Z that comes between the prompt and
  // the read is noted and acted on only after the next key.
  static bool Waits(pid_t process) {
    const std::string proc = "/proc/" + std::to_string(process);
    for (int i = 0; i < 1000; ++i) {
      std::ifstream stat(proc + "/stat");
      const std::string line((std::istreambuf_iterator<char>(stat)), {});
      const auto end = line.rfind(") ");
      if (end == std::string::npos) return true;  // no /proc to look in: go by the prompt alone
      // Where the kernel says where it sleeps, that must be the terminal's read.
      std::ifstream wchan(proc + "/wchan");
      std::string where;
      std::getline(wchan, where);
      const bool known = !where.empty() && where != "0";
      if (line[end + 2] == 'S' && (!known || where == "wait_woken" || where.find("tty_read") != std::string::npos))
        return true;
      usleep(10000);
    }
    return false;
  }
  bool Waits() { return Waits(child); }
  void Type(std::string_view text) { ASSERT_EQ(write(terminal, text.data(), text.size()), ssize_t(text.size())); }
  // What the dialogue shows until it ends, and how it ended; -1 when it has
  // not ended within 10 s, and is ended then.
  int Finish() {
    Shows("the terminal closes first");
    int status = 0;
    for (int i = 0; i < 1000 && waitpid(child, &status, WNOHANG) == 0; ++i) usleep(10000);
    if (waitpid(child, &status, WNOHANG) == 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      status = -1;
    }
    child = -1;
    return status;
  }

  int terminal = -1;
  pid_t child = -1;
  std::string shown;
};

#define START_OR_SKIP(file) \
  if (!Start(file)) GTEST_SKIP() << "no pseudo-terminal to be had: " << std::strerror(errno)

// Interrupted at the prompt, the dialogue leaves the terminal echoing, and
// ends as the signal would have.
TEST_F(TerminalDialogueTest, GivesTheTerminalItsEchoBackWhenEndedBySignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGVTALRM,
                           SIGPROF}) {
    START_OR_SKIP(Setting());
    ASSERT_TRUE(Shows("New show-graph password: ") && EchoIs(false) && Waits()) << "signal " << signal << ": " << shown;
    kill(child, signal);
    const int status = Finish();
    ASSERT_NE(status, -1) << "signal " << signal << " did not end the dialogue";
    termios mode{};
    tcgetattr(terminal, &mode);
    EXPECT_TRUE(mode.c_lflag & ECHO) << "echo stays off after signal " << signal;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "signal " << signal;
    close(terminal);
    terminal = -1;
    shown.clear();
  }
}

TEST_F(TerminalDialogueTest, HidesWhatIsTypedAndSaysWhenLearnersCannotReachTheFolder) {
  const fs::path folder = dir / "private";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  START_OR_SKIP(folder / passwordFileName);
  ASSERT_TRUE(Shows("New show-graph password: ") && EchoIs(false)) << shown;
  Type("6.28\n");
  ASSERT_TRUE(Shows("Once more: ") && EchoIs(false)) << shown;
  Type("6.28\n");
  const int status = Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  EXPECT_EQ(shown.find("6.28"), std::string::npos) << shown;
  EXPECT_NE(shown.find("learners cannot read it: " + folder.string() + " (mode 0700)"), std::string::npos) << shown;
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  std::ostringstream log;
  EXPECT_TRUE(PasswordSetting({folder / passwordFileName}, log).Matches("6.28"));
}

// Ctrl+Z at the prompt, then fg, as from a shell: echo is back while the
// dialogue is stopped, and off again when it asks anew.
TEST_F(TerminalDialogueTest, AsksAgainWithoutEchoWhenSuspendedAndResumed) {
  // The shell says "stopped" on one pipe and is told "resume" on the other.
  struct Pipes {
    int stopped[2] = {-1, -1};
    int resume[2] = {-1, -1};
    ~Pipes() {
      for (const int end : {stopped[0], stopped[1], resume[0], resume[1]})
        if (end >= 0) close(end);
    }
  } pipes;
  const auto& [stopped, resume] = pipes;
  ASSERT_EQ(pipe(pipes.stopped), 0);
  ASSERT_EQ(pipe(pipes.resume), 0);
  child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) GTEST_SKIP() << "no pseudo-terminal to be had: " << std::strerror(errno);
  if (child == 0) {
    // A shell in brief: the dialogue is a job in the foreground of its own,
    // which is stopped for real, and resumed when the test says.
    std::signal(SIGTTOU, SIG_IGN);
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      tcsetpgrp(STDIN_FILENO, getpgrp());
      std::signal(SIGTTOU, SIG_DFL);
      _exit(SetPasswordDialogue(Setting(), std::cin, std::cerr, true));
    }
    setpgid(job, job);
    int status = 0;
    while (waitpid(job, &status, WUNTRACED) == job && WIFSTOPPED(status)) {
      char go = 0;
      if (write(stopped[1], "z", 1) != 1 || read(resume[0], &go, 1) != 1) _exit(5);
      tcsetpgrp(STDIN_FILENO, job);
      kill(-job, SIGCONT);
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 6);
  }
  ASSERT_TRUE(Shows("New show-graph password: ") && EchoIs(false)) << shown;
  // The dialogue is the job the stand-in shell put in the terminal's foreground.
  const pid_t job = tcgetpgrp(terminal);
  ASSERT_GT(job, 0) << std::strerror(errno);
  ASSERT_NE(job, child) << "the dialogue's job is not in the foreground";
  ASSERT_TRUE(Waits(job)) << "the dialogue did not come to read: " << shown;
  Type("\x1a");
  pollfd isStopped{stopped[0], POLLIN, 0};
  ASSERT_EQ(poll(&isStopped, 1, 10000), 1) << "Ctrl+Z did not stop the dialogue: " << shown;
  termios mode{};
  tcgetattr(terminal, &mode);
  EXPECT_TRUE(mode.c_lflag & ECHO) << "echo stays off while the dialogue is stopped";
  ASSERT_EQ(write(resume[1], "g", 1), 1);
  ASSERT_TRUE(Shows("New show-graph password: ", 2) && EchoIs(false)) << "not asked again: " << shown;
  Type("6.28\n");
  ASSERT_TRUE(Shows("Once more: ") && EchoIs(false)) << shown;
  Type("6.28\n");
  const int status = Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << shown;
  EXPECT_EQ(shown.find("6.28"), std::string::npos) << "echoed: " << shown;
  EXPECT_TRUE(Check("6.28"));
}

}  // namespace
}  // namespace mirelka
