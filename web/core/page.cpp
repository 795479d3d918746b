#include "web/core/page.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "curves/curve_catalogue.h"
#include "explorer/form.h"
#include "explorer/graph_buttons.h"
#include "explorer/graph_picture.h"
#include "explorer/widest_readouts.h"
#include "web/core/canvas_views.h"
#include "web/core/json_text.h"
#include "web/core/page_texts.h"

namespace mirelka {
namespace {

using emscripten::val;

// A description in one crossing: a property set from here is a call into JavaScript of its own.
val Parsed(JsonText& json) { return val::global("JSON").call<val>("parse", json.Take()); }

val TextsOf(PageWindow& window, std::initializer_list<std::pair<const char*, Text>> texts) {
  JsonText json;
  json.Open('{');
  for (const auto& [name, text] : texts) json.Key(name).String(window.Translated(text));
  json.Close('}');
  return Parsed(json);
}

const char* const parentNames[] = {"Window", "Frame1", "Frame2", "Frame3_0", "Frame3_1", "Frame4"};
static_assert(std::size(parentNames) == parentCount);
const char* const kindNames[] = {"Graph", "Frame", "Option", "Label", "Line", "Button"};
const char* const styleNames[] = {"Plain", "Number", "Hint", "Bracket", "Readout", "PiSign", "Value", "PlusMinus", "Side", "Equals"};

void CssColour(JsonText& json, const std::optional<Rgb>& colour) {
  if (!colour) {
    json.Null();
    return;
  }
  json.String("rgb(" + std::to_string(colour->red) + ", " + std::to_string(colour->green) + ", " +
              std::to_string(colour->blue) + ")");
}

}  // namespace

Page::Page(val front, val catalogue, double ratio)
    : front_(front),
      window_(front, std::move(catalogue), MIRELKA_VERSION),
      surface_(graphPixels, ratio, [this](PointerShape shape) { front_.call<void>("SetPencil", shape == PointerShape::Pencil); }),
      controller_(window_, surface_, window_),
      showGraph_(window_, controller_) {}

// As on the desktop, a digest libsodium cannot decode is a broken setting, not a wrong password.
bool Page::ShowGraphClicked(bool decodes) {
  if (!decodes) password_.Undecodable();
  return showGraph_.Begin(password_.Fault());
}

val Page::Texts() {
  return TextsOf(window_, {{"soundStarts", soundStartsHint}, {"soundMissing", soundMissingNotice},
                           {"soundBlocked", soundBlockedNotice}, {"sessionEnded", sessionEndedNotice},
                           {"restart", restartButton}, {"ok", okButton}, {"cancel", cancelButton},
                           {"close", closeButton}, {"promptTitle", passwordPromptTitle},
                           {"promptMessage", passwordPromptMessage}, {"soundSilent", soundSilentNotice},
                           {"graphButtons", graphButtonsName}, {"workerRefusedTitle", workerRefusedTitle},
                           {"workerRefused", workerRefusedNotice}, {"offlineRefused", offlineRefusedNotice},
                           {"savePicture", savePictureTitle}});
}

val Page::Form(double scale) {
  JsonText json;
  json.Open('{').Key("controls").Open('[');
  for (const Control& control : FormControls()) {
    json.Open('{');
    json.Key("parent").String(parentNames[static_cast<int>(control.parent)]);
    json.Key("kind").String(kindNames[static_cast<int>(control.kind)]);
    json.Key("name").String(control.name);
    if (control.kind == Kind::Option) {
      const CurveSpec& entry = curve(control.slot);
      json.Key("text").String(entry.caption);
      json.Key("spoken").String(window_.Translated(entry.spoken));
    } else {
      json.Key("text").String(window_.Translated(control.text));
    }
    json.Key("left").Int(mirelka::Pixels(control.left, scale));
    json.Key("top").Int(mirelka::Pixels(control.top, scale));
    json.Key("width").Int(mirelka::Pixels(control.width, scale));
    json.Key("height").Int(mirelka::Pixels(control.height, scale));
    json.Key("style").String(styleNames[static_cast<int>(control.style)]);
    if (control.kind == Kind::Frame) json.Key("slot").String(parentNames[control.slot]);
    else json.Key("slot").Int(control.slot);
    const Look look = LookOf(control.style);
    json.Key("look").Open('{');
    // Whole pixels, as the desktop's fonts take them.
    json.Key("pixels").Int(std::lround(look.points * 96 / 72 * scale));
    json.Key("bold").Bool(look.bold);
    json.Key("rightAligned").Bool(look.rightAligned);
    json.Key("inset").Int(look.inset);
    json.Key("growsLeft").Bool(look.growsLeft);
    CssColour(json.Key("ink"), look.ink);
    CssColour(json.Key("paper"), look.paper);
    json.Close('}');
    if (control.kind == Kind::Label && control.slot >= 0) {
      json.Key("widest").Open('[');
      for (const std::string& text : WidestTexts(static_cast<TextLabel>(control.slot))) json.String(text);
      json.Close(']');
    }
    json.Close('}');
  }
  json.Close(']');
  json.Key("readoutFrames").Open('[');
  for (const Parent frame : readoutFrames) json.String(parentNames[static_cast<int>(frame)]);
  json.Close(']');
  json.Key("width").Int(mirelka::Pixels(windowWidthTwips, scale));
  json.Key("height").Int(mirelka::Pixels(windowHeightTwips, scale));
  json.Key("pixels").Int(std::lround(9.75 * 96 / 72 * scale));
  json.Key("title").String(window_.Translated(formTitle));
  json.Key("graphName").String(window_.Translated(graphName));
  json.Key("graphKind").String(window_.Translated(graphKind));
  json.Key("graphPixels").Int(GraphPixelsAt(scale));
  json.Key("graphBorder").Int(graphBorder);
  json.Key("font").String(layoutFont);
  json.Close('}');
  val form = Parsed(json);
  // As given, not as a decimal text of it.
  form.set("scale", scale);
  return form;
}

PointerEvent Page::EventAt(double column, double row, int buttons, int shift, PointerKind kind, int id) const {
  const auto user = surface_.raster().ToUser(column, row);
  return {buttons, shift, static_cast<float>(user.x), static_cast<float>(user.y), false, kind, id, column, row};
}

val Page::GraphButtons() {
  JsonText json;
  json.Open('[');
  for (const GraphButton& button : mirelka::GraphButtons()) {
    json.Open('{');
    json.Key("name").String(button.name);
    json.Key("caption").String(window_.Translated(button.caption));
    json.Key("spoken").String(window_.Translated(button.spoken));
    json.Close('}');
  }
  json.Close(']');
  return Parsed(json);
}

val Page::Pixels() const { return PixelsOf(surface_.raster()); }

val Page::TakeDamage() { return DamageOf(surface_.raster()); }

}  // namespace mirelka
