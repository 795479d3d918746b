#pragma once

#include <string>
#include <string_view>

#include "explorer/password_digest.h"

namespace mirelka {

// The show-graph setting as the page fetched it, beside index.html, read once
// a click. Entries are checked against its digest in the page's worker, off
// the page's thread.
class PagePassword final {
 public:
  // The file's text, or why it could not be fetched: the digest in it, empty
  // when it has none (Fault() says why).
  const std::string& Fetched(std::string_view contents, std::string_view fetchFault) {
    std::string why;
    const auto digest = fetchFault.empty() ? ParsePasswordSettings(contents, why) : std::nullopt;
    digest_ = digest.value_or("");
    fault_ = digest ? std::string() : Named(fetchFault.empty() ? why : fetchFault);
    return digest_;
  }
  // libsodium in the page's worker could not decode the digest.
  void Undecodable() {
    digest_.clear();
    fault_ = Named(undecodableDigest);
  }
  const std::string& Fault() const { return fault_; }

 private:
  // As the desktop names the file it could not use, before the reason.
  static std::string Named(std::string_view why) { return std::string(passwordFileName) + ": " + std::string(why); }

  std::string digest_;
  std::string fault_ = Named("not fetched yet");
};

}  // namespace mirelka
