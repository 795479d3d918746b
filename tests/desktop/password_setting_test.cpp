/*
 * Exercises reading, checking and writing the stored password digest against real files in a
 * temporary folder. Tests place an administrator's copy, a default copy or both, then build a
 * PasswordSetting over the two paths and examine what it matches, what it reports as its fault and
 * what it logs. A recurring rule is that a faulty administrator's copy refuses entries instead of
 * letting the default's password in. The writing tests look at permissions, planted links,
 * leftover files and signals that arrive midway. One test forks to drop its rights, and another
 * shares globals with a signal handler, so both must put process-wide state back before they end.
 */
#include "desktop/password_setting.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mirelka {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// Gives each test its own folder with etc for the administrator's copy and share for the default.
// Both start empty, so a test sees only the settings it writes itself.
class PasswordSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "mirelka-password-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir = name;
    // mkdtemp makes the folder with mode 0700. The search bits for group and others let the test
    // that becomes another user get through to etc and share; without them it would be refused
    // here, before reaching the folder it means to test.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directories(dir / "etc");
    fs::create_directories(dir / "share");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Admin() const { return dir / "etc" / passwordFileName; }
  fs::path Default() const { return dir / "share" / passwordFileName; }
  void WriteFile(const fs::path& file, const std::string& text) const { std::ofstream(file) << text; }
  // A failed ASSERT in here leaves only this helper, not the calling test. Callers therefore still
  // reach the lines after it, such as the one that restores the umask.
  void SetDigest(const fs::path& file, std::string_view password) const {
    std::string why;
    ASSERT_TRUE(WritePasswordDigest(file, password, why)) << why;
  }
  // Builds a new PasswordSetting for each call, so a change to the files between two calls is
  // taken into account. The log is the fixture's and gathers text over calls; a test that wants
  // only the latest reason clears it first.
  bool Check(std::string_view entry) {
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
  // The fifth entry is written in full-width characters: it looks like the right password but its
  // bytes differ, so it must not match.
  for (const std::string_view wrong : {"6.29", "", " 6.28", "6.28 ", "６.２８", "6.2"})
    EXPECT_FALSE(setting.Matches(wrong)) << wrong;
  EXPECT_EQ(setting.Fault(), "");
  EXPECT_EQ(log.str(), "");
}

TEST_F(PasswordSettingTest, OddEntriesNeitherMatchNorFail) {
  SetDigest(Default(), "6.28");
  PasswordSetting setting(PasswordSearchOrder(dir / "etc", dir / "share"), log);
  EXPECT_FALSE(setting.Matches(std::string(10000, '6')));
  // The explicit length 5 keeps the NUL in the string; built from the literal alone it would end
  // at 6.28 and be the right password.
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
  EXPECT_FALSE(Check("6.28"));
  EXPECT_NE(log.str().find("not an Argon2id digest"), std::string::npos) << log.str();
  EXPECT_EQ(log.str().find("6.28"), std::string::npos) << "a value in the clear is not repeated";
}

struct BrokenCase {
  const char* name;
  std::string_view contents;  // without data: no file at all; "<dir>": a folder in its place
  const char* reason;
  // Found by GoogleTest when it prints a parameter, so messages show the case's name instead of
  // its contents, some of which are binary.
  friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
};

class BrokenSettingTest : public PasswordSettingTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSettingTest, MatchesNothingAndSaysWhyOnce) {
  const BrokenCase& c = GetParam();
  // A default-made string_view has a null data pointer, while one made from "" does not. So the
  // missing case writes no file, and the empty case writes a file of zero bytes.
  if (c.contents == "<dir>") fs::create_directories(Default());
  else if (c.contents.data()) WriteFile(Default(), std::string(c.contents));
  PasswordSetting setting(PasswordSearchOrder(dir / "etc", dir / "share"), log);
  EXPECT_FALSE(setting.Matches(""));
  EXPECT_FALSE(setting.Matches("6.28"));
  EXPECT_NE(setting.Fault().find(c.reason), std::string::npos) << setting.Fault();
  const std::string said = log.str();
  EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  // The first newline being the last character means exactly one line was logged, although two
  // entries were tried. An empty log would pass this line too, since both sides are then the
  // largest size value; the check for the reason just before rules that out.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;
}

// Memory in a digest is counted in KiB: m=2097152 is 2 GiB, refused even with one pass, and
// m=262144 is 256 MiB, refused here with four. The nul_inside case needs its sv suffix, because a
// view made from a plain char pointer would stop at the NUL and test a merely shortened digest.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSettingTest,
    ::testing::Values(
        BrokenCase{"missing", {}, "no settings file"}, BrokenCase{"empty", "", "has no showGraphPassword line"},
        BrokenCase{"unreadable", "<dir>", "Is a directory"},
        BrokenCase{"no_key", "# nothing here\npassword = x\n", "has no showGraphPassword line"},
        BrokenCase{"plain_text", "showGraphPassword = 6.28\n", "not an Argon2id digest"},
        BrokenCase{"other_scheme", "showGraphPassword = $2b$12$abcdefghijklmnopqrstuuNy0zTIY2lXyc6lSn1aaaaaaaaaaaa\n",
                   "not an Argon2id digest"},
        BrokenCase{"argon2i", "showGraphPassword = $argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g\n",
                   "not an Argon2id digest"},
        BrokenCase{"truncated_digest", "showGraphPassword = $argon2id$v=19$m=65536,t=2,p=1$KPdO8Vsw\n",
                   "not an Argon2id digest"},
        BrokenCase{"binary", "\x01\x02\xff\xfe=\n\n", "has no showGraphPassword line"},
        BrokenCase{"nul_inside", "showGraphPassword = $argon2id$v=19$m=65536,t=2,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapW"
                                 "\0ShGxaN+0UP5aZ8zpLPMCVsInG+jPw\n"sv,
                   "not an Argon2id digest"},
        BrokenCase{"trailing_garbage",
                   "showGraphPassword = $argon2id$v=19$m=65536,t=2,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapWShGxaN+0UP5aZ8"
                   "zpLPMCVsInG+jPw; rm -rf\n",
                   "not an Argon2id digest"},
        BrokenCase{"two_gigabytes",
                   "showGraphPassword = $argon2id$v=19$m=2097152,t=1,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapWShGxaN+0UP5"
                   "aZ8zpLPMCVsInG+jPw\n",
                   "more than a check may cost"},
        BrokenCase{"many_passes",
                   "showGraphPassword = $argon2id$v=19$m=262144,t=4,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapWShGxaN+0UP5a"
                   "Z8zpLPMCVsInG+jPw\n",
                   "more than a check may cost"},
        // Well formed to the eye, but no digest libsodium could have made.
        BrokenCase{"old_version",
                   "showGraphPassword = $argon2id$v=16$m=65536,t=2,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapWShGxaN+0UP5a"
                   "Z8zpLPMCVsInG+jPw\n",
                   "not an Argon2id digest"},
        BrokenCase{"one_kib",
                   "showGraphPassword = $argon2id$v=19$m=1,t=2,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapWShGxaN+0UP5aZ8zpL"
                   "PMCVsInG+jPw\n",
                   "not an Argon2id digest"},
        BrokenCase{"leading_zero",
                   "showGraphPassword = $argon2id$v=19$m=065536,t=2,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapWShGxaN+0UP"
                   "5aZ8zpLPMCVsInG+jPw\n",
                   "not an Argon2id digest"},
        BrokenCase{"short_hash", "showGraphPassword = $argon2id$v=19$m=65536,t=2,p=1$KPdO8VswoEbyxTjF/esvgw$xq+m\n",
                   "not an Argon2id digest"},
        BrokenCase{"short_salt",
                   "showGraphPassword = $argon2id$v=19$m=65536,t=2,p=1$KP$xq+mpq9lxBcapWShGxaN+0UP5aZ8zpLPMCVsInG+jPw\n",
                   "not an Argon2id digest"},
        BrokenCase{"huge_number",
                   "showGraphPassword = $argon2id$v=19$m=99999999999999999999999,t=1,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9l"
                   "xBcapWShGxaN+0UP5aZ8zpLPMCVsInG+jPw\n",
                   "not an Argon2id digest"}),
    [](const auto& test) { return std::string(test.param.name); });

// Anything but "no such file" in looking for the administrator's copy makes
// the setting broken: the shipped default, whose password is public, never
// stands in for a copy that is there but cannot be read.
TEST_F(PasswordSettingTest, AnAdministratorsCopyThatCannotBeLookedAtDoesNotReopenTheDefault) {
  SetDigest(Default(), "6.28");
  fs::remove_all(dir / "etc");
  WriteFile(dir / "etc", "not a folder\n");  // the lookup meets ENOTDIR
  EXPECT_FALSE(Check("6.28"));
  EXPECT_NE(log.str().find("cannot be looked at: Not a directory"), std::string::npos) << log.str();
}

// A link to nowhere, or a pipe, in the administrator's place is a broken copy:
// the default does not stand in, and nothing waits on the pipe.
TEST_F(PasswordSettingTest, ADanglingLinkOrAPipeAsTheAdministratorsCopyDoesNotReopenTheDefault) {
  SetDigest(Default(), "6.28");
  // The link itself exists though its target does not, so a lookup that follows links reports the
  // same error as for an absent file. The test holds the two apart.
  fs::create_symlink(dir / "gone", Admin());
  EXPECT_FALSE(Check("6.28"));
  EXPECT_NE(log.str().find("No such file or directory"), std::string::npos) << log.str();
  // The link has to go first, since mkfifo fails on a name that is already taken, even by a
  // dangling link.
  fs::remove(Admin());
  // The pipe has no writer, so an ordinary blocking open for reading would never return and the
  // test would hang here.
  ASSERT_EQ(mkfifo(Admin().c_str(), 0644), 0);
  log.str({});
  EXPECT_FALSE(Check("6.28"));
  EXPECT_NE(log.str().find("not a regular file"), std::string::npos) << log.str();
}

// As a learner's program finds a copy that `sudo mirelka --set-password`
// wrote under umask 077: a folder it may not enter.
TEST_F(PasswordSettingTest, AnAdministratorsCopyInAFolderALearnerCannotEnterDoesNotReopenTheDefault) {
  SetDigest(Default(), "6.28");
  SetDigest(Admin(), "1.23");
  fs::permissions(dir / "etc", fs::perms::owner_all);
  // Root enters any folder, so the check runs as nobody then.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit status: 0 for refused with the reason logged, 1 for the
  // default's password accepted, 2 for no such reason, 3 for unable to change user. It leaves by
  // _exit, so it never runs the fixture's TearDown, which would delete the folder under the
  // parent.
  if (child == 0) {
    std::error_code error;
    if (geteuid() != 0) fs::permissions(dir / "etc", fs::perms::none, error);
    else if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);  // root without the right to be another user
    std::ostringstream said;
    PasswordSetting setting(PasswordSearchOrder(dir / "etc", dir / "share"), said);
    const bool opened = setting.Matches("6.28");
    _exit(opened ? 1 : said.str().find("Permission denied") != std::string::npos ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The child may have taken away all rights to etc; its owner needs them back before TearDown can
  // empty the folder.
  fs::permissions(dir / "etc", fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot become another user to be refused";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the default's password was taken; 2: the reason was not said";
}

TEST_F(PasswordSettingTest, WritesANewFileReadableByAllWhateverTheUmaskAndReplacesAPlantedLink) {
  const fs::path victim = dir / "victim";
  WriteFile(victim, "keep me\n");
  fs::create_symlink(victim, Admin());
  // The umask belongs to the whole process, so it is put back straight after the write. With 077
  // in force a plainly created file would come out as 0600 at most, not the 0644 expected below.
  const mode_t before = umask(077);
  SetDigest(Admin(), "1.23");
  umask(before);
  EXPECT_FALSE(fs::is_symlink(Admin()));
  EXPECT_EQ(fs::status(Admin()).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::others_read);
  std::ifstream kept(victim);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "keep me\n");
  EXPECT_TRUE(Check("1.23"));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "etc")) ++files;
  EXPECT_EQ(files, 1) << "no partial file left beside the setting";
}

// Looked at by a signal handler that a fast timer runs all along the writing:
// whether it ever found the partial file beside the setting.
int watchedFolder = -1;
// Atomic because the handler can interrupt the test at almost any instruction. The count shows
// that the handler really ran, without which an unseen partial file would prove nothing.
std::atomic<int> handlerRuns = 0;
std::atomic<bool> sawPartialFile = false;

// Lists the folder with bare system calls, since opendir and readdir may allocate and are not safe
// inside a signal handler. The descriptor keeps its position between runs, so each run rewinds
// first; otherwise later runs would start at the end and see nothing.
extern "C" void LookForAPartialFile(int) {
  ++handlerRuns;
  lseek(watchedFolder, 0, SEEK_SET);
  alignas(dirent64) char entries[4096];
  for (ssize_t n; (n = getdents64(watchedFolder, entries, sizeof entries)) > 0;)
    for (ssize_t at = 0; at < n;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
      if (std::strncmp(entry->d_name, ".show-graph-password.", 21) == 0) sawPartialFile = true;
      // Entries vary in length, so the next one is found by this record's own size. The prefix
      // compared above is 21 characters, both dots included.
      at += entry->d_reclen;
    }
}

// A signal that comes while the new file is written waits until the partial
// file is renamed or removed, so that one that ends the program leaves none.
TEST_F(PasswordSettingTest, ASignalDuringTheWritingFindsNoPartialFile) {
  watchedFolder = open((dir / "etc").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(watchedFolder, 0);
  struct sigaction look {};
  look.sa_handler = LookForAPartialFile;
  // Lets interrupted system calls resume where the system supports it, so that the frequent alarms
  // don't make the file operations fail with EINTR.
  look.sa_flags = SA_RESTART;
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGALRM, &look, &before), 0);
  // The first alarm comes after 100 microseconds and then one every 100, so the more than 100 runs
  // demanded below take at least about 10 ms.
  const itimerval often{{0, 100}, {0, 100}};
  ASSERT_EQ(setitimer(ITIMER_REAL, &often, nullptr), 0);
  for (int i = 0; i < 3; ++i) SetDigest(Admin(), "1.23");
  // A zero value disarms the timer. That comes before the old action is restored, since a further
  // SIGALRM under the default action would end the test program, and the descriptor is closed last
  // because the handler uses it.
  const itimerval never{};
  setitimer(ITIMER_REAL, &never, nullptr);
  sigaction(SIGALRM, &before, nullptr);
  close(watchedFolder);
  EXPECT_GT(handlerRuns.load(), 100) << "the timer hardly ran, so this shows nothing";
  EXPECT_FALSE(sawPartialFile) << "a signal came while the partial file was there";
  EXPECT_TRUE(Check("1.23"));
}

// The writer does not make the missing folder; it returns false and passes the system's error text
// back in why.
TEST_F(PasswordSettingTest, WritingIntoAMissingFolderSaysTheSystemsReason) {
  std::string why;
  EXPECT_FALSE(WritePasswordDigest(dir / "missing" / passwordFileName, "6.28", why));
  EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
}

// Reads the default file from the source tree, so a shipped setting that the reader would reject
// fails here.
TEST(ShippedPassword, IsAnArgon2idDigest) {
  std::string why;
  EXPECT_TRUE(ReadPasswordDigest(fs::path(MIRELKA_SOURCE_DIR) / "resources" / passwordFileName, why)) << why;
}

}  // namespace
}  // namespace mirelka
