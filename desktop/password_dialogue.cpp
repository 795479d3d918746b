#include "desktop/password_dialogue.h"

#include <bsd/readpassphrase.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "desktop/password_setting.h"
#include "explorer/password_digest.h"

namespace mirelka {
namespace {

namespace fs = std::filesystem;

// An entry read into memory that is wiped once it is no longer needed. One
// byte more than a password may have tells a longer line from one that fits.
struct Entry {
  std::array<char, longestPassword + 2> bytes{};
  std::size_t size = 0;
  ~Entry() { explicit_bzero(bytes.data(), bytes.size()); }
  std::string_view text() const { return {bytes.data(), size}; }
};

// readpassphrase gives the terminal back on the signals it knows of, and asks
// again after a suspension; any other signal that would end the program while
// echo is off gets the same care here.
int terminal = -1;
termios savedTerminal{};

extern "C" void RestoreAndEnd(int signal) {
  tcsetattr(terminal, TCSANOW, &savedTerminal);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::vector<int> SignalsReadpassphraseLeavesAlone() {
  std::vector<int> signals{SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,  SIGPWR,
                           SIGSYS,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,    SIGILL,  SIGSEGV, SIGSTKFLT};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

class TerminalKept {
 public:
  TerminalKept() {
    terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || tcgetattr(terminal, &savedTerminal) != 0) return;
    struct sigaction restore {};
    restore.sa_handler = RestoreAndEnd;
    for (const int signal : SignalsReadpassphraseLeavesAlone()) {
      struct sigaction before {};
      // A signal that is ignored or already handled keeps its way.
      if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler != SIG_DFL) continue;
      if (sigaction(signal, &restore, nullptr) == 0) caught_.push_back(signal);
    }
  }
  ~TerminalKept() {
    for (const int signal : caught_) std::signal(signal, SIG_DFL);
    if (terminal >= 0) ::close(terminal);
    terminal = -1;
  }
  TerminalKept(const TerminalKept&) = delete;
  TerminalKept& operator=(const TerminalKept&) = delete;

 private:
  std::vector<int> caught_;
};

enum class Answer { Given, Ended, TooLong, Failed };

// On the terminal, without echo; `error` is the system's reason when it fails.
Answer AskTerminal(const char* prompt, Entry& entry, int& error) {
  const TerminalKept kept;
  errno = 0;
  if (readpassphrase(prompt, entry.bytes.data(), entry.bytes.size(), RPP_ECHO_OFF | RPP_REQUIRE_TTY) == nullptr) {
    error = errno;
    return Answer::Failed;
  }
  entry.size = std::strlen(entry.bytes.data());
  return entry.size > longestPassword ? Answer::TooLong : Answer::Given;
}

// One line, without its ending ("\n" or "\r\n"); the last line may have none.
Answer AskStream(std::istream& in, std::ostream& out, std::string_view prompt, Entry& entry) {
  out << prompt << std::flush;
  bool any = false;
  for (char c; in.get(c);) {
    any = true;
    if (c == '\n') break;
    if (entry.size == longestPassword) return Answer::TooLong;
    entry.bytes[entry.size++] = c;
  }
  if (!any) return Answer::Ended;
  if (entry.size > 0 && entry.bytes[entry.size - 1] == '\r') --entry.size;
  return Answer::Given;
}

// Why `file` cannot take the setting, before anything is asked or made.
std::string TargetFault(const fs::path& file) {
  if (file.empty()) return "an empty FILE names no file";
  const fs::path name = file.filename();
  if (name.empty() || name == "." || name == "..") return file.string() + " names a folder, not a file";
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
    return file.string() + " is a folder; name a file in it, such as " + (file / passwordFileName).string();
  return {};
}

// Folders made for the setting are readable by all, whatever the umask: every
// learner's program reads the digest in them.
bool MakeFolders(const fs::path& folder, std::string& why) {
  if (folder.empty()) return true;
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) return true;
  if (errno != ENOENT || !MakeFolders(folder.parent_path(), why)) {
    if (why.empty()) why = folder.string() + ": " + std::strerror(errno);
    return false;
  }
  if (::mkdir(folder.c_str(), 0755) != 0) {
    if (errno == EEXIST) return true;  // made meanwhile by someone else, who chose its mode
    why = folder.string() + ": " + std::strerror(errno);
    return false;
  }
  // Only a folder made here is given its mode, which the umask may have narrowed.
  if (::chmod(folder.c_str(), 0755) != 0) {
    why = folder.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// The first folder on the way to `file` that other users may not pass through,
// with its mode: learners' programs would find the setting there unreadable.
std::optional<std::pair<fs::path, mode_t>> ClosedFolder(const fs::path& file) {
  std::error_code error;
  const fs::path real = fs::canonical(file, error);
  if (error) return std::nullopt;
  for (fs::path folder = real.parent_path();; folder = folder.parent_path()) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && !(status.st_mode & S_IXOTH))
      return std::pair{folder, status.st_mode & 07777};
    if (folder == folder.root_path()) return std::nullopt;
  }
}

std::string Octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

}  // namespace

int SetPasswordDialogue(const std::filesystem::path& file, std::istream& in, std::ostream& out, bool hideInput) {
  if (const std::string fault = TargetFault(file); !fault.empty()) {
    out << "Could not set the password: " << fault << "; nothing changed.\n";
    return 1;
  }
  // What is typed must not end up in a core file, nor stay behind in the
  // standard input's buffer, which nothing wipes.
  ::prctl(PR_SET_DUMPABLE, 0);
  if (&in == &std::cin) std::setvbuf(stdin, nullptr, _IONBF, 0);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);

  Entry first;
  Entry second;
  for (auto [prompt, entry] : {std::pair{"New show-graph password: ", &first}, std::pair{"Once more: ", &second}}) {
    int error = 0;
    switch (hideInput ? AskTerminal(prompt, *entry, error) : AskStream(in, out, prompt, *entry)) {
      case Answer::Given: break;
      case Answer::Ended:
        out << (entry == &first ? "No password given" : "The password was given only once") << "; nothing changed.\n";
        return 1;
      case Answer::TooLong:
        out << "A password is at most " << longestPassword << " bytes; nothing changed.\n";
        return 1;
      case Answer::Failed:
        out << "Could not read the password from the terminal: " << std::strerror(error) << "; nothing changed.\n";
        return 1;
    }
  }
  if (first.text() != second.text()) {
    out << "The two entries differ; nothing changed.\n";
    return 1;
  }
  if (first.size == 0) {
    out << "An empty password is not allowed; nothing changed.\n";
    return 1;
  }
  // The window and the page take what is typed as UTF-8 text: any other bytes could never be matched.
  if (!IsPasswordText(first.text())) {
    out << "A password must be UTF-8 text without NUL; nothing changed.\n";
    return 1;
  }
  std::string why;
  if (!MakeFolders(file.parent_path(), why) || !WritePasswordDigest(file, first.text(), why)) {
    out << "Could not set the password: " << why << '\n';
    return 1;
  }
  out << "The show-graph password is set in " << file.string() << ".\n";
  if (const auto closed = ClosedFolder(file)) {
    out << "But learners cannot read it: " << closed->first.string() << " (mode " << Octal(closed->second)
        << ") lets other users no further, and their window says the password is not set.\n"
        << "To let them in: chmod o+x " << closed->first.string() << '\n';
  }
  return 0;
}

}  // namespace mirelka
