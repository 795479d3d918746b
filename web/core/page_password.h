#pragma once

#include <string>
#include <string_view>

#include "explorer/password_digest.h"
#include "explorer/password_setting.h"

namespace mirelka {

// The show-graph setting as the page fetched it, beside index.html. Entries
// are checked against Digest() in the page's worker, off the page's thread,
// so Matches is never asked here and matches nothing.
class PagePassword final : public PasswordCheck {
 public:
  // The file's text, or why it could not be fetched; read once, here.
  void Fetched(std::string_view contents, std::string_view fetchFault) {
    std::string why;
    const auto digest = fetchFault.empty() ? ParsePasswordSettings(contents, why) : std::nullopt;
    digest_ = digest.value_or("");
    // As the desktop names the file it could not use, before the reason.
    fault_ = digest ? std::string() : std::string(passwordFileName) + ": " + std::string(fetchFault.empty() ? why : fetchFault);
  }
  // Whether libsodium in the page's worker could decode the digest.
  void Decoded(bool decodes) {
    if (digest_.empty() || decodes) return;
    digest_.clear();
    fault_ = std::string(passwordFileName) + ": " + std::string(undecodableDigest);
  }
  const std::string& Digest() const { return digest_; }
  bool Matches(std::string_view) override { return false; }
  std::string Fault() override { return fault_; }

 private:
  std::string digest_;
  std::string fault_ = std::string(passwordFileName) + ": not fetched yet";
};

}  // namespace mirelka
