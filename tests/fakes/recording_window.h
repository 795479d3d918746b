#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "explorer/explorer_window.h"
#include "explorer/readout_speech.h"

namespace mirelka::fakes {

// An ExplorerWindow that keeps what it was told and answers prompts from a script.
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
  bool OfferTone() override { return toneOffered; }
  void PlayTick(int step, bool probeStep) override {
    ticks.push_back(step);
    events.push_back("tick " + std::to_string(step) + (probeStep ? " probe" : ""));
  }
  void Announce(std::string_view text) override {
    announced.emplace_back(text);
    events.push_back("announce " + std::string(text));
  }
  std::string AskText(std::string_view title, std::string_view message) override {
    prompts.emplace_back(std::string(title) + "|" + std::string(message));
    events.push_back("ask");
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Beep() override {
    ++beeps;
    events.push_back("beep");
  }
  void ShowNotice(std::string_view title, std::string_view message, std::string_view detail) override {
    notices.emplace_back(std::string(title) + "|" + Fill(message, detail));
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
  std::vector<std::string> prompts;
  std::vector<std::string> notices;
  std::vector<int> ticks;
  std::vector<std::string> announced;
  bool toneOffered = true;
  std::deque<std::string> answers;
  int chimes = 0;
  int beeps = 0;
  int ends = 0;
};

}  // namespace mirelka::fakes
