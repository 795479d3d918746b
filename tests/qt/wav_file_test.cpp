#include "explorer/qt/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mirelka {
namespace {

// A WAV file put together chunk by chunk.
struct Wav {
  std::string bytes = std::string("RIFF\0\0\0\0WAVE", 12);

  static std::string Le(std::uint32_t value, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
  }
  Wav& Chunk(const std::string& id, const std::string& body, std::uint32_t declared) {
    bytes += id + Le(declared, 4) + body;
    if (body.size() % 2 != 0) bytes += '\0';
    return *this;
  }
  Wav& Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
  }
  Wav& Format(int format, int channels, int rate, int bits, int blockAlign = -1) {
    if (blockAlign < 0) blockAlign = channels * bits / 8;
    return Chunk("fmt ", Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * blockAlign, 4) +
                             Le(blockAlign, 2) + Le(bits, 2));
  }
  // The sound points into `bytes`, so it lives no longer than this.
  std::optional<WavSound> Read() const { return ReadWav(std::as_bytes(std::span(bytes.data(), bytes.size()))); }
};

TEST(WavFileTest, ReadsTheFormatAndWholeFramesOfTheData) {
  struct Case {
    int format, channels, rate, bits;
    WavSound::Encoding encoding;
  };
  for (const Case& c : std::vector<Case>{{1, 1, 44100, 16, WavSound::Encoding::S16},
                                         {1, 2, 48000, 8, WavSound::Encoding::U8},
                                         {1, 2, 22050, 24, WavSound::Encoding::S24},
                                         {1, 1, 8000, 32, WavSound::Encoding::S32},
                                         {3, 2, 96000, 32, WavSound::Encoding::F32}}) {
    const int frame = c.channels * c.bits / 8;
    Wav wav;
    wav.Format(c.format, c.channels, c.rate, c.bits).Chunk("data", std::string(frame * 3, 'x'));
    const auto sound = wav.Read();
    ASSERT_TRUE(sound) << c.bits << " bits";
    EXPECT_EQ(sound->encoding, c.encoding);
    EXPECT_EQ(sound->rate, c.rate);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->samples.size(), static_cast<std::size_t>(frame * 3));
  }
}

TEST(WavFileTest, SkipsOtherChunksAndTheirPadding) {
  Wav wav;
  wav.Chunk("LIST", "odd").Format(1, 1, 44100, 16).Chunk("fact", "four").Chunk("data", "abcdef");
  const auto sound = wav.Read();
  ASSERT_TRUE(sound);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sound->samples.data()), sound->samples.size()), "abcdef");
}

TEST(WavFileTest, DataCutShortKeepsTheWholeFramesThatArrived) {
  Wav wav;
  wav.Format(1, 2, 44100, 16).Chunk("data", "0123456789", 4000);
  const auto sound = wav.Read();
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->samples.size(), 8u);
}

TEST(WavFileTest, RefusesWhatItCannotPlay) {
  const std::string frame = "abcd";
  const std::vector<std::pair<const char*, std::string>> cases{
      {"empty", ""},
      {"not RIFF", "RIFX" + Wav().bytes.substr(4)},
      {"not WAVE", Wav().bytes.substr(0, 8) + "AVI "},
      {"no chunks", Wav().bytes},
      {"data before its format", Wav().Chunk("data", frame).Format(1, 1, 44100, 16).bytes},
      {"no data", Wav().Format(1, 1, 44100, 16).bytes},
      {"less than a frame", Wav().Format(1, 2, 44100, 16).Chunk("data", "abc").bytes},
      {"compressed", Wav().Format(2, 1, 44100, 4, 1).Chunk("data", frame).bytes},
      {"12-bit", Wav().Format(1, 1, 44100, 12, 2).Chunk("data", frame).bytes},
      {"64-bit float", Wav().Format(3, 1, 44100, 64).Chunk("data", std::string(8, 'x')).bytes},
      {"no channels", Wav().Format(1, 0, 44100, 16, 0).Chunk("data", frame).bytes},
      {"rate 0", Wav().Format(1, 1, 0, 16).Chunk("data", frame).bytes},
      {"frame size unlike the format", Wav().Format(1, 2, 44100, 16, 3).Chunk("data", frame).bytes},
      {"format chunk too short", Wav().Chunk("fmt ", std::string(10, '\1')).Chunk("data", frame).bytes},
      {"chunk cut in its header", Wav().bytes + "fmt \x10"},
  };
  for (const auto& [what, bytes] : cases) {
    Wav wav;
    wav.bytes = bytes;
    EXPECT_FALSE(wav.Read()) << what;
  }
}

}  // namespace
}  // namespace mirelka
