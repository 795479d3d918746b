#include "explorer/password_setting.h"

#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <system_error>

namespace mirelka {
namespace {

constexpr std::string_view digestPrefix = crypto_pwhash_argon2id_STRPREFIX;
// A settings file is a few lines; anything much larger is not one.
constexpr std::uintmax_t largestSettingsFile = 64 * 1024;

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::filesystem::path> PasswordSearchOrder(const std::filesystem::path& configDir,
                                                       const std::filesystem::path& dataDir) {
  return {configDir / passwordFileName, dataDir / passwordFileName};
}

std::optional<std::string> ReadPasswordDigest(const std::filesystem::path& file, std::string& why) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    why = file.string() + ": " + error.message();
    return std::nullopt;
  }
  if (size > largestSettingsFile) {
    why = file.string() + ": too large for a settings file";
    return std::nullopt;
  }
  std::ifstream stream(file);
  if (!stream) {
    why = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::string line;
  while (std::getline(stream, line)) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || Trim(text.substr(0, equals)) != passwordKey) continue;
    const std::string_view digest = Trim(text.substr(equals + 1));
    if (!digest.starts_with(digestPrefix) || digest.size() >= crypto_pwhash_STRBYTES) {
      why = file.string() + ": " + std::string(passwordKey) + " is not an Argon2id digest";
      return std::nullopt;
    }
    return std::string(digest);
  }
  why = file.string() + ": has no " + std::string(passwordKey) + " line";
  return std::nullopt;
}

PasswordSetting::PasswordSetting(std::vector<std::filesystem::path> searchOrder, std::ostream& log)
    : searchOrder_(std::move(searchOrder)), log_(log) {}

const std::optional<std::string>& PasswordSetting::Digest() {
  if (loaded_) return digest_;
  loaded_ = true;
  const auto found = std::find_if(searchOrder_.begin(), searchOrder_.end(), [](const auto& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
  });
  std::string why;
  if (found != searchOrder_.end()) {
    digest_ = ReadPasswordDigest(*found, why);
  } else {
    why = "no settings file; looked for";
    for (const auto& file : searchOrder_) why.append(" ").append(file.string());
  }
  if (!digest_) log_ << "mirelka: the show-graph password is not set: " << why << '\n';
  return digest_;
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
  // Written beside the target and renamed over it, so a failure never leaves half a file.
  const auto partial = std::filesystem::path(file).concat(".new");
  {
    std::ofstream out(partial, std::ios::trunc);
    out << "# The show-graph password of Mirelka, as an Argon2id digest.\n"
        << "# Set a new one with: mirelka --set-password\n"
        << passwordKey << " = " << digest << '\n';
    out.close();
    if (!out) {
      why = partial.string() + ": cannot be written";
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) {
    why = file.string() + ": " + error.message();
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

}  // namespace mirelka
