#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirelka {

inline constexpr std::string_view passwordFileName = "show-graph-password";
inline constexpr std::string_view passwordKey = "showGraphPassword";
// Why a digest the pattern lets through but libsodium cannot decode is refused.
inline constexpr std::string_view undecodableDigest = "showGraphPassword is not an Argon2id digest";

// libsodium's crypto_pwhash_argon2id_STRPREFIX and crypto_pwhash_STRBYTES,
// known here without it, so that a build without libsodium reads the setting alike.
inline constexpr std::string_view argon2idPrefix = "$argon2id$";
inline constexpr std::size_t digestCapacity = 128;

// What is wrong with an Argon2id digest: "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>"
// with nothing else, within what a check may cost; empty when nothing is.
std::string DigestFault(std::string_view digest);

// The digest in the text of a settings file ("showGraphPassword = <digest>",
// "#" comment lines), or nothing with the reason in `why`.
std::optional<std::string> ParsePasswordSettings(std::string_view contents, std::string& why);

// The text of a settings file that holds `digest`, as every way of setting the password writes it.
std::string PasswordSettingsText(std::string_view digest);

// The longest password any way of setting it takes, in bytes; a longer line
// is not one, and is not read to its end.
inline constexpr std::size_t longestPassword = 4096;

// Whether `text` is UTF-8 (no overlong form, surrogate or code point past
// U+10FFFF) and holds no NUL: what the window and the page send as typed.
bool IsPasswordText(std::string_view text);

}  // namespace mirelka
