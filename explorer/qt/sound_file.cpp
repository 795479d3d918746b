#include "explorer/qt/sound_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace mirelka {

namespace {

// Far above any chime; a file larger than this is not one.
constexpr std::int64_t maxBytes = 4 << 20;
// The chime lasts 0.7 s and a tick 40 ms; anything much longer is not one of them.
constexpr double maxSeconds = 5;

std::uint32_t Little(const char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// The length of a RIFF WAVE sound from its format and data chunks, or why it has none.
std::string Length(std::ifstream& in, std::int64_t fileSize, double& seconds) {
  std::array<char, 12> riff{};
  if (!in.read(riff.data(), riff.size()) || std::string(riff.data(), 4) != "RIFF" ||
      std::string(riff.data() + 8, 4) != "WAVE")
    return "it is not a WAV sound";
  std::uint32_t bytesPerSecond = 0;
  std::int64_t at = 12;
  std::array<char, 16> format{};
  for (;;) {
    std::array<char, 8> chunk{};
    if (!in.read(chunk.data(), chunk.size())) return "it is not a WAV sound";
    const std::string id(chunk.data(), 4);
    const std::int64_t size = Little(chunk.data() + 4, 4);
    at += 8;
    if (id == "fmt ") {
      if (size < 16 || !in.read(format.data(), format.size())) return "it is not a WAV sound";
      bytesPerSecond = Little(format.data() + 8, 4);
      if (bytesPerSecond == 0) return "it is not a WAV sound";
    } else if (id == "data") {
      if (bytesPerSecond == 0) return "it is not a WAV sound";
      // A recorder that never finished leaves the data's size open; the file's end bounds it.
      const std::int64_t data = std::min(size, fileSize - at);
      seconds = static_cast<double>(data) / bytesPerSecond;
      return {};
    }
    at += size + (size & 1);
    if (at >= fileSize || !in.seekg(at)) return "it is not a WAV sound";
  }
}

}  // namespace

SoundFile InspectSoundFile(const std::string& path) {
  SoundFile file;
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) {
    file.problem = "there is no such file";
    return file;
  }
  if (!S_ISREG(status.st_mode)) {
    file.problem = "it is not a regular file";
    return file;
  }
  if (status.st_size > maxBytes) {
    file.problem = "it is larger than " + std::to_string(maxBytes >> 20) + " MiB";
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.problem = "it cannot be read";
    return file;
  }
  file.problem = Length(in, status.st_size, file.seconds);
  if (file.problem.empty() && file.seconds > maxSeconds)
    file.problem = "it lasts longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s";
  file.identity = std::to_string(status.st_size) + "-" + std::to_string(status.st_mtim.tv_sec) + "." +
                  std::to_string(status.st_mtim.tv_nsec) + "-" + std::to_string(status.st_ino);
  return file;
}

}  // namespace mirelka
