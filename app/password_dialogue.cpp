#include "app/password_dialogue.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "explorer/password_setting.h"

namespace mirelka {
namespace {

// A password is a line; anything longer than this is not one, and is not read to its end.
constexpr std::size_t longestEntry = 4096;

// An entry read into memory that is wiped once it is no longer needed.
struct Entry {
  std::array<char, longestEntry + 1> bytes{};
  std::size_t size = 0;
  ~Entry() { explicit_bzero(bytes.data(), bytes.size()); }
  std::string_view text() const { return {bytes.data(), size}; }
};

termios savedTerminal{};
constexpr std::array endingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Ended by a signal while echo is off: the terminal gets its echo back, then
// the signal ends the program as it would have.
extern "C" void RestoreAndEnd(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class EchoOff {
 public:
  explicit EchoOff(bool active) {
    active_ = active && tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
    if (!active_) return;
    for (const int signal : endingSignals) std::signal(signal, RestoreAndEnd);
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  ~EchoOff() {
    if (!active_) return;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    for (const int signal : endingSignals) std::signal(signal, SIG_DFL);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  bool active_ = false;
};

enum class Answer { Given, Ended, TooLong };

// One line, without its ending ("\n" or "\r\n").
Answer Ask(std::istream& in, std::ostream& out, std::string_view prompt, bool hide, Entry& entry) {
  out << prompt << std::flush;
  Answer answer = Answer::Ended;
  {
    EchoOff echoOff(hide);
    for (char c; in.get(c);) {
      if (c == '\n') {
        answer = Answer::Given;
        break;
      }
      if (entry.size == longestEntry) {
        answer = Answer::TooLong;
        break;
      }
      entry.bytes[entry.size++] = c;
    }
  }
  if (hide) out << '\n';
  if (answer == Answer::Given && entry.size > 0 && entry.bytes[entry.size - 1] == '\r') --entry.size;
  return answer;
}

// Folders made for the setting are readable by all, whatever the umask: every
// learner's program reads the digest in them.
bool MakeFolders(const std::filesystem::path& folder, std::string& why) {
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

}  // namespace

int SetPasswordDialogue(const std::filesystem::path& file, std::istream& in, std::ostream& out, bool hideInput) {
  // What is typed must not end up in a core file, nor stay behind in the
  // standard input's buffer, which nothing wipes.
  ::prctl(PR_SET_DUMPABLE, 0);
  if (&in == &std::cin) std::setvbuf(stdin, nullptr, _IONBF, 0);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);

  Entry first;
  Entry second;
  for (auto [prompt, entry] : {std::pair{"New show-graph password: ", &first}, std::pair{"Once more: ", &second}}) {
    switch (Ask(in, out, prompt, hideInput, *entry)) {
      case Answer::Given: break;
      case Answer::Ended: out << "No password given; nothing changed.\n"; return 1;
      case Answer::TooLong:
        out << "A password is at most " << longestEntry << " bytes; nothing changed.\n";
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
  std::string why;
  if (!MakeFolders(file.parent_path(), why) || !WritePasswordDigest(file, first.text(), why)) {
    out << "Could not set the password: " << why << '\n';
    return 1;
  }
  out << "The show-graph password is set in " << file.string() << ".\n";
  return 0;
}

}  // namespace mirelka
