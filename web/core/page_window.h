#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "explorer/explorer_aids.h"
#include "explorer/explorer_window.h"

namespace mirelka {

// A colour as the page's style sheets write it.
std::string Css(Rgb colour);

// The explorer's window and aids on the page: every call goes on to the
// page's JavaScript `front` (layout, canvas, sound, speech, dialogues), with
// the texts already in the page's language, from `catalogue`
// ({context: {original: translation}}, the desktop's translation converted).
class PageWindow final : public ExplorerWindow, public ExplorerAids {
 public:
  PageWindow(emscripten::val front, emscripten::val catalogue, std::string version)
      : front_(std::move(front)), catalogue_(std::move(catalogue)), version_(std::move(version)) {}

  void SetLabelText(TextLabel label, std::string_view utf8) override;
  void SetValueColor(int index, Rgb colour) override;
  void PlayChime() override;
  void Beep() override;
  void ShowNotice(Text title, Text message, std::string_view detail) override;
  void EndProgram() override;

  std::string Translated(Text text) override;
  void Say(std::string_view utf8) override;
  void Hush() override;
  void DescribeReadouts(const ReadoutSpeech& speech) override;
  bool ToneAvailable() override;
  void PlayTick(int step) override;
  std::chrono::milliseconds ChimeLength() override;
  void ShowProbe(bool shown, int x, int y) override;
  void ShowHelp(Text title, Text message) override;
  std::string KeepPicture(GraphPicture how, Text title, std::string_view fileName) override;

 private:
  emscripten::val front_;
  emscripten::val catalogue_;
  std::string version_;
};

}  // namespace mirelka
