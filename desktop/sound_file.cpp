#include "desktop/sound_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace mirelka {

namespace {

// Far above any chime; a file larger than this is not one.
constexpr std::int64_t maxBytes = 4 << 20;
// The chime lasts 0.7 s and a tick 40 ms; anything much longer is not one of them.
constexpr double maxSeconds = 5;

// The length of a WAV sound as libsndfile reads it from `descriptor`, which it
// closes, or why it has none.
std::string Length(int descriptor, double& seconds) {
  SF_INFO info{};
  SNDFILE* const sound = sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE);
  if (!sound) return "it is not a WAV sound";
  sf_close(sound);
  const int container = info.format & SF_FORMAT_TYPEMASK;
  if ((container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX) || info.samplerate <= 0)
    return "it is not a WAV sound";
  seconds = static_cast<double>(info.frames) / info.samplerate;
  return {};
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
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    file.problem = "it cannot be read";
    return file;
  }
  file.problem = Length(descriptor, file.seconds);
  if (file.problem.empty() && file.seconds > maxSeconds)
    file.problem = "it lasts longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s";
  file.identity = std::to_string(status.st_size) + "-" + std::to_string(status.st_mtim.tv_sec) + "." +
                  std::to_string(status.st_mtim.tv_nsec) + "-" + std::to_string(status.st_ino);
  return file;
}

}  // namespace mirelka
