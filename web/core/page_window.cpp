#include "web/core/page_window.h"

#include <array>

#include "explorer/readout_speech.h"

namespace mirelka {

using emscripten::val;

std::string Css(Rgb colour) {
  return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
         std::to_string(colour.blue) + ")";
}

void PageWindow::SetLabelText(TextLabel label, std::string_view utf8) {
  front_.call<void>("SetLabelText", static_cast<int>(label), std::string(utf8));
}

void PageWindow::SetValueColor(int index, Rgb colour) { front_.call<void>("SetValueColor", index, Css(colour)); }

void PageWindow::PlayChime() { front_.call<void>("PlayChime"); }

void PageWindow::Beep() { front_.call<void>("Beep"); }

void PageWindow::ShowNotice(Text title, Text message, std::string_view detail) {
  front_.call<void>("ShowNotice", Translated(title), Fill(Translated(message), detail));
}

void PageWindow::EndProgram() { front_.call<void>("EndProgram"); }

std::string PageWindow::Translated(Text text) {
  const std::string original(text.original);
  if (text.context.empty()) return original;
  const val texts = catalogue_[std::string(text.context)];
  if (texts.isUndefined() || texts.isNull()) return original;
  const val translation = texts[original];
  return translation.isString() ? translation.as<std::string>() : original;
}

void PageWindow::Say(std::string_view utf8) { front_.call<void>("Say", std::string(utf8)); }

void PageWindow::Hush() { front_.call<void>("Hush"); }

// The graph's own text is the probe's, asked for when it is heard (Page::ProbeSpeech).
void PageWindow::DescribeReadouts(const ReadoutSpeech& speech) {
  val frames = val::array();
  for (const std::string& frame : speech.frames) frames.call<void>("push", frame);
  front_.call<void>("DescribeReadouts", frames);
}

bool PageWindow::ToneAvailable() { return front_.call<bool>("ToneAvailable"); }

void PageWindow::PlayTick(int step) { front_.call<void>("PlayTick", step); }

std::chrono::milliseconds PageWindow::ChimeLength() {
  return std::chrono::milliseconds(front_.call<int>("ChimeLength"));
}

void PageWindow::ShowProbe(bool shown, int x, int y) { front_.call<void>("ShowProbe", shown, x, y); }

std::string PageWindow::KeepPicture(GraphPicture how, Text title, std::string_view fileName) {
  return front_.call<std::string>("KeepPicture", how, Translated(title), std::string(fileName));
}

void PageWindow::ShowHelp(Text title, Text message) {
  front_.call<void>("ShowHelp", Translated(title), Fill(Translated(message), version_));
}

}  // namespace mirelka
