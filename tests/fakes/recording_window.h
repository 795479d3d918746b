#pragma once

#include <map>
#include <string>
#include <vector>

#include "explorer/explorer_window.h"
#include "explorer/readout_speech.h"

namespace mirelka::fakes {

// An ExplorerWindow that keeps what it was told.
class RecordingWindow final : public ExplorerWindow {
 public:
  void SetLabelText(TextLabel label, std::string_view utf8) override {
    texts[label] = std::string(utf8);
    events.push_back("text " + std::to_string(static_cast<int>(label)) + " " + std::string(utf8));
  }
  void SetValueColor(int index, Rgb colour) override {
    valueColors[index] = colour;
    events.push_back("colour " + std::to_string(index));
  }
  void PlayChime() override {
    ++chimes;
    events.push_back("chime");
  }
  void Beep() override {
    ++beeps;
    events.push_back("beep");
  }
  void ShowNotice(Text title, Text message, std::string_view detail) override {
    notices.emplace_back(std::string(title.original) + "|" + Fill(message.original, detail));
    events.push_back("notice");
  }
  void EndProgram() override {
    ++ends;
    events.push_back("end");
  }

  std::string Text(TextLabel label) const {
    const auto found = texts.find(label);
    return found == texts.end() ? std::string("<unset>") : found->second;
  }

  std::map<TextLabel, std::string> texts;
  std::map<int, Rgb> valueColors;
  std::vector<std::string> events;
  std::vector<std::string> notices;
  int chimes = 0;
  int beeps = 0;
  int ends = 0;
};

}  // namespace mirelka::fakes
