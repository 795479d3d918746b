#include "app/password_dialogue.h"

#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <istream>
#include <ostream>

#include "explorer/password_setting.h"

namespace mirelka {
namespace {

// Clears a string holding a password before its memory is given back.
struct Wiped {
  std::string text;
  ~Wiped() { explicit_bzero(text.data(), text.size()); }
};

class EchoOff {
 public:
  explicit EchoOff(bool active) {
    active_ = active && tcgetattr(STDIN_FILENO, &saved_) == 0;
    if (!active_) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  ~EchoOff() {
    if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  bool active_ = false;
  termios saved_{};
};

bool AskHidden(std::istream& in, std::ostream& out, std::string_view prompt, bool hide, Wiped& answer) {
  out << prompt << std::flush;
  bool got = false;
  {
    EchoOff echoOff(hide);
    got = static_cast<bool>(std::getline(in, answer.text));
  }
  if (hide) out << '\n';
  return got;
}

}  // namespace

int SetPasswordDialogue(const std::filesystem::path& file, std::istream& in, std::ostream& out,
                        bool hideInput) {
  Wiped first;
  Wiped second;
  if (!AskHidden(in, out, "New show-graph password: ", hideInput, first) ||
      !AskHidden(in, out, "Once more: ", hideInput, second)) {
    out << "No password given; nothing changed.\n";
    return 1;
  }
  if (first.text != second.text) {
    out << "The two entries differ; nothing changed.\n";
    return 1;
  }
  if (first.text.empty()) {
    out << "An empty password is not allowed; nothing changed.\n";
    return 1;
  }
  std::string why;
  if (!WritePasswordDigest(file, first.text, why)) {
    out << "Could not set the password: " << why << '\n';
    return 1;
  }
  out << "The show-graph password is set in " << file.string() << ".\n";
  return 0;
}

}  // namespace mirelka
