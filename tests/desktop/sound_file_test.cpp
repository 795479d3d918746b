#include "desktop/sound_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mirelka {
namespace {

namespace fs = std::filesystem;

std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

// A 16-bit mono WAV at 8,000 Hz (16,000 bytes a second), with `before` chunks
// ahead of the format, `dataSize` as the data chunk claims and `byteRate` as
// the format's redundant field has it.
std::string Wav(std::uint32_t dataBytes, std::uint32_t dataSize, const std::string& before = {},
                std::uint32_t byteRate = 16000) {
  const std::string format =
      "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(8000, 4) + Le(byteRate, 4) + Le(2, 2) + Le(16, 2);
  const std::string body = "WAVE" + before + format + "data" + Le(dataSize, 4) + std::string(dataBytes, '\0');
  return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

class SoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("mirelka-sound-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  fs::path folder_;
};

TEST_F(SoundFileTest, LengthFromTheChunksOrTheReasonThereIsNone) {
  struct Case {
    const char* name;
    std::string bytes;
    double seconds;  // -1 where the file is refused
    const char* problem;
  };
  const Case cases[] = {
      {"a second", Wav(16000, 16000), 1.0, ""},
      // A chunk of odd size is padded to an even one before the next.
      {"after an odd chunk", Wav(8000, 8000, "LIST" + Le(3, 4) + "abc" + std::string(1, '\0')), 0.5, ""},
      {"five seconds, the longest", Wav(80000, 80000), 5.0, ""},
      {"a little over five seconds", Wav(80002, 80002), -1, "it lasts longer than 5 s"},
      // A recorder that never finished: the file's end bounds the data.
      {"data size left open", Wav(16000, 0xffffffff), 1.0, ""},
      {"data claiming more than the file", Wav(16000, 16000 * 520), 1.0, ""},
      // Players go by the rate and the frame size; the byte rate some writers get wrong.
      {"a byte rate written as the sample rate", Wav(16000, 16000, {}, 8000), 1.0, ""},
      {"no byte rate at all", Wav(16000, 16000, {}, 0), 1.0, ""},
      {"empty", "", -1, "it is not a WAV sound"},
      {"text", "not a sound\n", -1, "it is not a WAV sound"},
      {"a RIFF that is not a WAVE", "RIFF not really", -1, "it is not a WAV sound"},
      {"no format before the data", "RIFF" + Le(12, 4) + "WAVE" + "data" + Le(4, 4) + "abcd", -1,
       "it is not a WAV sound"},
      {"cut off after the format", Wav(0, 0).substr(0, 36), -1, "it is not a WAV sound"},
      {"a chunk claiming more than the file", "RIFF" + Le(20, 4) + "WAVE" + "LIST" + Le(1000, 4) + "abcd", -1,
       "it is not a WAV sound"},
  };
  const auto descriptors = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
  const auto open = descriptors();
  for (const Case& c : cases) {
    const SoundFile file = InspectSoundFile(Write("sound.wav", c.bytes));
    EXPECT_EQ(file.problem, c.problem) << c.name;
    if (c.seconds >= 0) {
      EXPECT_DOUBLE_EQ(file.seconds, c.seconds) << c.name;
    }
  }
  EXPECT_EQ(descriptors(), open) << "a file was left open";
}

TEST_F(SoundFileTest, OnlyARegularFileOfASoundsSizeIsRead) {
  const fs::path fifo = folder_ / "fifo.wav";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(InspectSoundFile(fifo.string()).problem, "it is not a regular file");  // and does not block
  EXPECT_EQ(InspectSoundFile(folder_.string()).problem, "it is not a regular file");
  EXPECT_EQ(InspectSoundFile("/dev/zero").problem, "it is not a regular file");
  EXPECT_EQ(InspectSoundFile((folder_ / "none.wav").string()).problem, "there is no such file");
  const std::string huge = Write("huge.wav", "");
  fs::resize_file(huge, (4 << 20) + 1);
  EXPECT_EQ(InspectSoundFile(huge).problem, "it is larger than 4 MiB");
}

TEST_F(SoundFileTest, TheIdentityChangesWithTheFileAndOnlyThen) {
  const std::string path = Write("chime.wav", Wav(16000, 16000));
  const std::string first = InspectSoundFile(path).identity;
  EXPECT_EQ(InspectSoundFile(path).identity, first);
  // Rewritten in place with the same size, as an upgrade might: only the time tells.
  const struct timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 5}};
  Write("chime.wav", Wav(16000, 16000));
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_NE(InspectSoundFile(path).identity, first);
  // Replaced by another file of the same size and time.
  const std::string other = Write("other.wav", Wav(16000, 16000));
  ASSERT_EQ(utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
  const std::string replaced = InspectSoundFile(path).identity;
  fs::rename(other, path);
  EXPECT_NE(InspectSoundFile(path).identity, replaced);
}

}  // namespace
}  // namespace mirelka
