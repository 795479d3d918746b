#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explorer/password_digest.h"

namespace mirelka {

// Decides whether an entry is the show-graph password, there and then: the
// desktop's check, which blocks while the digest is formed.
class PasswordCheck {
 public:
  virtual ~PasswordCheck() = default;
  virtual bool Matches(std::string_view entry) = 0;
  // Why no entry can match, when the setting itself cannot be used; empty otherwise.
  virtual std::string Fault() { return {}; }
};

// The setting holds only an Argon2id digest of the password (libsodium's
// crypto_pwhash_str, which carries its own salt and parameters), in a file of
// "showGraphPassword = <digest>" with "#" comment lines. The first file of the
// search order that exists is the setting; a broken one is not passed over for
// the next, so that a damaged administrator's copy never reopens the default.
class PasswordSetting final : public PasswordCheck {
 public:
  // Problems with the setting are reported on `log`, once per PasswordSetting.
  PasswordSetting(std::vector<std::filesystem::path> searchOrder, std::ostream& log);
  bool Matches(std::string_view entry) override;
  std::string Fault() override;

 private:
  const std::optional<std::string>& Digest();

  std::vector<std::filesystem::path> searchOrder_;
  std::ostream& log_;
  bool loaded_ = false;
  std::optional<std::string> digest_;
  std::string fault_;
};

// The administrator's copy in the system configuration directory, then the
// installed default in the program's data directory.
std::vector<std::filesystem::path> PasswordSearchOrder(const std::filesystem::path& configDir,
                                                       const std::filesystem::path& dataDir);

// The digest in a settings file, or nothing with the reason in `why`.
std::optional<std::string> ReadPasswordDigest(const std::filesystem::path& file, std::string& why);

// Writes a new digest of `password` to `file`, replacing it whole; false with the
// reason in `why` when it cannot.
bool WritePasswordDigest(const std::filesystem::path& file, std::string_view password, std::string& why);

}  // namespace mirelka
