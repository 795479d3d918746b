#include "explorer/qt/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace mirelka {
namespace {

std::uint32_t Le(std::span<const std::byte> bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::to_integer<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

bool Is(std::span<const std::byte> bytes, std::size_t at, std::string_view tag) {
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (bytes[at + i] != static_cast<std::byte>(tag[i])) return false;
  return true;
}

std::optional<WavSound::Encoding> EncodingOf(std::uint32_t format, std::uint32_t bits) {
  constexpr std::uint32_t pcm = 1, ieeeFloat = 3;
  if (format == ieeeFloat) return bits == 32 ? std::optional(WavSound::Encoding::F32) : std::nullopt;
  if (format != pcm) return std::nullopt;
  switch (bits) {
    case 8: return WavSound::Encoding::U8;
    case 16: return WavSound::Encoding::S16;
    case 24: return WavSound::Encoding::S24;
    case 32: return WavSound::Encoding::S32;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<WavSound> ReadWav(std::span<const std::byte> file) {
  if (file.size() < 12 || !Is(file, 0, "RIFF") || !Is(file, 8, "WAVE")) return std::nullopt;
  std::optional<WavSound> sound;
  std::size_t frameBytes = 0;
  // Chunks follow one another, each padded to an even length; a size beyond
  // the end of the file is cut to what is there.
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::size_t size = Le(file, at + 4, 4);
    const std::size_t body = at + 8;
    const std::size_t available = std::min(size, file.size() - body);
    if (Is(file, at, "fmt ")) {
      if (available < 16) return std::nullopt;
      const auto encoding = EncodingOf(Le(file, body, 2), Le(file, body + 14, 2));
      const std::uint32_t channels = Le(file, body + 2, 2);
      const std::uint32_t rate = Le(file, body + 4, 4);
      const std::uint32_t blockAlign = Le(file, body + 12, 2);
      if (!encoding || channels < 1 || channels > 32 || rate < 1 || rate > 384000 ||
          blockAlign != channels * (Le(file, body + 14, 2) / 8))
        return std::nullopt;
      sound = WavSound{*encoding, static_cast<int>(rate), static_cast<int>(channels), {}};
      frameBytes = blockAlign;
    } else if (Is(file, at, "data")) {
      if (!sound) return std::nullopt;
      const std::size_t whole = available / frameBytes * frameBytes;
      if (whole == 0) return std::nullopt;
      sound->samples = file.subspan(body, whole);
      return sound;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace mirelka
