#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "explorer/closeness.h"
#include "explorer/form.h"
#include "explorer/language.h"
#include "explorer/language_table.h"
#include "web/core/page.h"

namespace mirelka {
namespace {

using emscripten::val;

// The page's language: the one `?lang=` names, if it names one, else the
// desktop's choice from the browser's languages (most wanted first).
std::string PageLanguage(const std::string& asked, val browserLanguages) {
  if (std::optional<std::string> language = LanguageNamed(asked, BuiltLanguages())) return *language;
  std::vector<std::string> names;
  const auto count = browserLanguages["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) names.push_back(browserLanguages[i].as<std::string>());
  return PreferredLanguage(names, BuiltLanguages());
}

}  // namespace

EMSCRIPTEN_BINDINGS(mirelka) {
  emscripten::value_object<Rgb>("Rgb").field("red", &Rgb::red).field("green", &Rgb::green).field("blue", &Rgb::blue);
  // How large the page shows the window in a viewport of this size.
  emscripten::function("ViewportScale", &ViewportScale);
  emscripten::function("PageLanguage", &PageLanguage);
  emscripten::constant("originalLanguage", std::string(originalLanguage));
  // The tone's steps, one tick file each.
  emscripten::constant("closenessSteps", closenessSteps);
  emscripten::enum_<GraphKey>("GraphKey")
      .value("Left", GraphKey::Left)
      .value("Right", GraphKey::Right)
      .value("Up", GraphKey::Up)
      .value("Down", GraphKey::Down)
      .value("Home", GraphKey::Home)
      .value("Press", GraphKey::Press)
      .value("Tone", GraphKey::Tone);
  emscripten::enum_<PointerKind>("PointerKind")
      .value("Mouse", PointerKind::Mouse)
      .value("Pen", PointerKind::Pen)
      .value("Touch", PointerKind::Touch);
  emscripten::enum_<GraphPicture>("GraphPicture")
      .value("Save", GraphPicture::Save)
      .value("Copy", GraphPicture::Copy)
      .value("Print", GraphPicture::Print);
  emscripten::enum_<GraphFocus>("GraphFocus")
      .value("ByKeyboard", GraphFocus::ByKeyboard)
      .value("ByMouse", GraphFocus::ByMouse)
      .value("Other", GraphFocus::Other)
      .value("Lost", GraphFocus::Lost);
  emscripten::class_<Page>("Page")
      .constructor<val, val, double>()
      .function("Load", &Page::Load)
      .function("PointerMove", &Page::PointerMove)
      .function("PointerPress", &Page::PointerPress)
      .function("PointerRelease", &Page::PointerRelease)
      .function("PointerCancel", &Page::PointerCancel)
      .function("GraphButtonClick", &Page::GraphButtonClick)
      .function("GraphButtons", &Page::GraphButtons)
      .function("KeyPress", &Page::KeyPress)
      .function("FocusChanged", &Page::FocusChanged)
      .function("FuncOptionClick", &Page::FuncOptionClick)
      .function("PasswordFetched", &Page::PasswordFetched)
      .function("ShowGraphClicked", &Page::ShowGraphClicked)
      .function("PasswordChecked", &Page::PasswordChecked)
      .function("ExitClicked", &Page::ExitClicked)
      .function("HelpRequested", &Page::HelpRequested)
      .function("PictureRequested", &Page::PictureRequested)
      .function("ToneLost", &Page::ToneLost)
      .function("SoundStarted", &Page::SoundStarted)
      .function("ProbeSpeech", &Page::ProbeSpeech)
      .function("ClearDrawing", &Page::ClearDrawing)
      .function("Texts", &Page::Texts)
      .function("Form", &Page::Form)
      .function("ShowGraphAt", &Page::ShowGraphAt)
      .function("AdoptRatio", &Page::AdoptRatio)
      .function("Pixels", &Page::Pixels)
      .function("TakeDamage", &Page::TakeDamage)
      .property("width", &Page::Width)
      .property("height", &Page::Height)
      .property("ratio", &Page::Ratio);
}

}  // namespace mirelka
