#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "explorer/explorer_aids.h"

namespace mirelka::fakes {

// The aids a front-end gives the explorer, keeping what they were asked for;
// texts are "translated" into their originals.
class RecordingAids final : public ExplorerAids {
 public:
  std::string Translated(Text text) override { return std::string(text.original); }
  void Say(std::string_view utf8) override { said.emplace_back(utf8); }
  void Hush() override { ++hushes; }
  void DescribeReadouts(const ReadoutSpeech& speech) override { described = speech; }
  bool ToneAvailable() override { return toneAvailable; }
  void PlayTick(int step) override { ticks.push_back(step); }
  std::chrono::milliseconds ChimeLength() override { return chimeLength; }
  void ShowProbe(bool shown, int x, int y) override {
    probeShown = shown;
    probeX = x;
    probeY = y;
  }

  void ShowHelp(Text title, Text message) override { helps.push_back(std::string(title.original) + "|" + std::string(message.original)); }

  // The request is kept whatever pictureProblem holds, so an attempt that is answered with a
  // problem still shows in pictures.
  std::string KeepPicture(GraphPicture how, Text title, std::string_view fileName) override {
    pictures.push_back({how, std::string(title.original), std::string(fileName)});
    return pictureProblem;
  }

  struct Picture {
    GraphPicture how;
    std::string title;
    std::string fileName;
  };
  std::vector<Picture> pictures;
  std::string pictureProblem;
  std::vector<std::string> said;
  std::vector<std::string> helps;
  int hushes = 0;
  ReadoutSpeech described;
  bool toneAvailable = true;
  std::vector<int> ticks;
  std::chrono::milliseconds chimeLength{0};
  bool probeShown = false;
  // Both stay -1 until the first ShowProbe, which overwrites them even when it hides the probe.
  int probeX = -1, probeY = -1;
};

// A clock that moves only when told.
struct FakeClock {
  std::chrono::steady_clock::time_point now{};
  void Advance(std::chrono::milliseconds by) { now += by; }
  // The reader holds a pointer to this clock, so it sees later Advance calls; the clock must
  // outlive it.
  auto Reader() {
    return [this] { return now; };
  }
};

}  // namespace mirelka::fakes
