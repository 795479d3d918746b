#include "explorer/password_digest.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace mirelka {
namespace {

// The digest's costs are read from the file, and every check pays them on the
// window's thread: more than libsodium's moderate level (256 MiB, 3 passes) is
// taken for a broken setting rather than a freeze and a burst of memory.
constexpr std::uint64_t largestMemoryKib = 256 * 1024;
constexpr std::uint64_t largestMemoryPasses = 3 * largestMemoryKib;

bool IsBase64(std::string_view text) {
  return !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") ==
                              std::string_view::npos;
}

// Reads "name=<digits>" from the front of `text`, and the separator after it.
bool TakeNumber(std::string_view& text, std::string_view name, char separator, std::uint64_t& value) {
  if (!text.starts_with(name)) return false;
  text.remove_prefix(name.size());
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || end == text.data() + text.size() || *end != separator)
    return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return true;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string DigestFault(std::string_view digest) {
  const std::string notADigest = "is not an Argon2id digest";
  if (!digest.starts_with(argon2idPrefix) || digest.size() >= digestCapacity) return notADigest;
  std::string_view rest = digest.substr(argon2idPrefix.size());
  std::uint64_t version = 0, memory = 0, passes = 0, lanes = 0;
  if (!TakeNumber(rest, "v=", '$', version) || !TakeNumber(rest, "m=", ',', memory) ||
      !TakeNumber(rest, "t=", ',', passes) || !TakeNumber(rest, "p=", '$', lanes))
    return notADigest;
  const auto dollar = rest.find('$');
  if (dollar == std::string_view::npos || !IsBase64(rest.substr(0, dollar)) || !IsBase64(rest.substr(dollar + 1)))
    return notADigest;
  if (memory > largestMemoryKib || passes == 0 || passes > largestMemoryPasses / std::max<std::uint64_t>(memory, 1) ||
      lanes != 1)
    return "asks for more than a check may cost (at most 256 MiB and 3 passes over it)";
  return {};
}


std::optional<std::string> ParsePasswordSettings(std::string_view contents, std::string& why) {
  // Line by line over the text itself: a stream would bring the whole of the
  // C++ library's locales into the page's WebAssembly.
  for (std::string_view rest = contents; !rest.empty();) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || Trim(text.substr(0, equals)) != passwordKey) continue;
    const std::string_view digest = Trim(text.substr(equals + 1));
    if (const std::string fault = DigestFault(digest); !fault.empty()) {
      why = std::string(passwordKey) + " " + fault;
      return std::nullopt;
    }
    return std::string(digest);
  }
  why = "has no " + std::string(passwordKey) + " line";
  return std::nullopt;
}

std::string PasswordSettingsText(std::string_view digest) {
  return "# The show-graph password of Mirelka, as an Argon2id digest.\n"
         "# Set a new one with: mirelka --set-password\n" +
         std::string(passwordKey) + " = " + std::string(digest) + "\n";
}

bool IsPasswordText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == 0) return false;
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      point = (point << 6) | (next & 0x3f);
    }
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < shortest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

}  // namespace mirelka
