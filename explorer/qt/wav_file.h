#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace mirelka {

// Uncompressed samples as a WAV file holds them, little-endian.
struct WavSound {
  enum class Encoding { U8, S16, S24, S32, F32 };
  Encoding encoding;
  int rate;
  int channels;
  std::span<const std::byte> samples;  // whole frames only
};

// The sound of a RIFF WAVE file of integer or float PCM, pointing into `file`;
// nothing for anything else or a file too short for one whole frame.
std::optional<WavSound> ReadWav(std::span<const std::byte> file);

}  // namespace mirelka
