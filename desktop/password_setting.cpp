#include "desktop/password_setting.h"

#include <fcntl.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <ostream>
#include <string>
#include <system_error>

namespace mirelka {
namespace {

static_assert(argon2idPrefix == crypto_pwhash_argon2id_STRPREFIX && digestCapacity == crypto_pwhash_STRBYTES);
// A settings file is a few lines; anything much larger is not one.
constexpr std::uintmax_t largestSettingsFile = 64 * 1024;

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::string Reason(int error) { return std::strerror(error); }

// Held from the partial file's creation until it is renamed or removed: a
// signal that ends the program comes only once nothing of it is left behind.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

}  // namespace

std::vector<std::filesystem::path> PasswordSearchOrder(const std::filesystem::path& configDir,
                                                       const std::filesystem::path& dataDir) {
  return {configDir / passwordFileName, dataDir / passwordFileName};
}

std::optional<std::string> ReadPasswordDigest(const std::filesystem::path& file, std::string& why) {
  // One descriptor for the checks and the reading, so what is checked is what
  // is read; never blocking, so a pipe put in its place cannot hold the window.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = file.string() + ": " + Reason(errno);
    return std::nullopt;
  }
  struct stat status {};
  std::string contents;
  int readError = 0;
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (regular) {
    char buffer[4096];
    for (ssize_t n; contents.size() <= largestSettingsFile && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        readError = errno;
        break;
      }
      contents.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (!regular) {
    why = file.string() + ": " + (S_ISDIR(status.st_mode) ? Reason(EISDIR) : std::string("not a regular file"));
    return std::nullopt;
  }
  if (contents.size() > largestSettingsFile) {
    why = file.string() + ": too large for a settings file";
    return std::nullopt;
  }
  // Half a file read is no setting: what is missing may be the digest's line.
  if (readError != 0) {
    why = file.string() + ": " + Reason(readError);
    return std::nullopt;
  }
  std::optional<std::string> digest = ParsePasswordSettings(contents, why);
  // What the pattern lets through but libsodium cannot decode (another version,
  // leading zeros, too small a memory, salt or hash) would refuse every entry in silence.
  if (digest && (!SodiumReady() || crypto_pwhash_str_needs_rehash(digest->c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)) {
    why = undecodableDigest;
    digest.reset();
  }
  if (!digest) why = file.string() + ": " + why;
  return digest;
}

PasswordSetting::PasswordSetting(std::vector<std::filesystem::path> searchOrder, std::ostream& log)
    : searchOrder_(std::move(searchOrder)), log_(log) {}

const std::optional<std::string>& PasswordSetting::Digest() {
  if (loaded_) return digest_;
  loaded_ = true;
  // Only a file that is not there passes the search on: one that cannot even
  // be looked at may be the administrator's, and the default must not stand in for it.
  std::string why = "no settings file; looked for";
  for (const auto& file : searchOrder_) {
    // A link is looked at, not followed: a dangling one is a broken copy, not a missing one.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0) {
      digest_ = ReadPasswordDigest(file, why);
      break;
    }
    if (errno != ENOENT) {
      why = file.string() + ": cannot be looked at: " + Reason(errno);
      break;
    }
    why.append(" ").append(file.string());
  }
  if (!digest_) {
    fault_ = why;
    log_ << "mirelka: the show-graph password is not set: " << why << '\n';
  }
  return digest_;
}

std::string PasswordSetting::Fault() {
  Digest();
  return fault_;
}

bool PasswordSetting::Matches(std::string_view entry) {
  const auto& digest = Digest();
  if (!digest || !SodiumReady()) return false;
  return crypto_pwhash_str_verify(digest->c_str(), entry.data(), entry.size()) == 0;
}

bool WritePasswordDigest(const std::filesystem::path& file, std::string_view password, std::string& why) {
  if (!SodiumReady()) {
    why = "libsodium could not be initialised";
    return false;
  }
  char digest[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(digest, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    why = "not enough memory to form the digest";
    return false;
  }
  // Written to a new file of its own beside the target, one that nobody can
  // have planted (created exclusively, never through a link), then renamed
  // over the target: a failure never leaves half a file, and what is left is
  // ours. Every learner's program reads it, so it is readable by all.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::string hidden = file.filename().string();
  hidden.insert(0, 1, '.');
  hidden.append(".XXXXXX");
  std::string partial = (folder / hidden).string();
  const SignalsHeld held;
  const int fd = ::mkostemp(partial.data(), O_CLOEXEC);
  if (fd < 0) {
    why = folder.string() + ": cannot write a new file there: " + Reason(errno);
    return false;
  }
  const std::string text = PasswordSettingsText(digest);
  const auto fail = [&](const std::string& what) {
    why = what + ": " + Reason(errno);
    ::close(fd);
    ::unlink(partial.c_str());
    return false;
  };
  if (::fchmod(fd, 0644) != 0) return fail(partial);
  for (std::size_t sent = 0; sent < text.size();) {
    const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(partial);
    sent += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(partial);
  if (::close(fd) != 0) {
    why = partial + ": " + Reason(errno);
    ::unlink(partial.c_str());
    return false;
  }
  if (::rename(partial.c_str(), file.c_str()) != 0) {
    why = file.string() + ": " + Reason(errno);
    ::unlink(partial.c_str());
    return false;
  }
  // The rename itself survives a crash only once the folder is on disk.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace mirelka
