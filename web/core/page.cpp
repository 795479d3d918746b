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
#include "web/core/page_texts.h"

namespace mirelka {
namespace {

using emscripten::val;

val TextsOf(PageWindow& window, std::initializer_list<std::pair<const char*, Text>> texts) {
  val out = val::object();
  for (const auto& [name, text] : texts) out.set(name, window.Translated(text));
  return out;
}

const char* const parentNames[] = {"Window", "Frame1", "Frame2", "Frame3_0", "Frame3_1", "Frame4"};
static_assert(std::size(parentNames) == parentCount);
const char* const kindNames[] = {"Graph", "Frame", "Option", "Label", "Line", "Button"};
static_assert(std::size(kindNames) == static_cast<int>(Kind::Button) + 1);
const char* const styleNames[] = {"Plain", "Number", "Hint", "Bracket", "Readout", "PiSign", "Value", "PlusMinus", "Side", "Equals"};
static_assert(std::size(styleNames) == static_cast<int>(Style::Equals) + 1);

val CssColour(const std::optional<Rgb>& colour) { return colour ? val(Css(*colour)) : val::null(); }

}  // namespace

Page::Page(val front, val catalogue, double ratio)
    : front_(front),
      window_(front, std::move(catalogue), MIRELKA_VERSION),
      surface_(graphPixels, ratio, [this](PointerShape shape) { front_.call<void>("SetPencil", shape == PointerShape::Pencil); }),
      controller_(window_, surface_, window_, pageTexts),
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
  val controls = val::array();
  for (const Control& control : FormControls()) {
    val out = val::object();
    out.set("parent", std::string(parentNames[static_cast<int>(control.parent)]));
    out.set("kind", std::string(kindNames[static_cast<int>(control.kind)]));
    out.set("name", std::string(control.name));
    out.set("text", window_.Translated(control.text));
    out.set("left", mirelka::Pixels(control.left, scale));
    out.set("top", mirelka::Pixels(control.top, scale));
    out.set("width", mirelka::Pixels(control.width, scale));
    out.set("height", mirelka::Pixels(control.height, scale));
    out.set("style", std::string(styleNames[static_cast<int>(control.style)]));
    out.set("slot", control.slot);
    if (control.kind == Kind::Frame) out.set("slot", std::string(parentNames[control.slot]));
    const Look look = LookOf(control.style);
    val lookOut = val::object();
    // Whole pixels, as the desktop's fonts take them.
    lookOut.set("pixels", FontPixels(look.points, scale));
    lookOut.set("bold", look.bold);
    lookOut.set("rightAligned", look.rightAligned);
    lookOut.set("inset", look.inset);
    lookOut.set("growsLeft", look.growsLeft);
    lookOut.set("ink", CssColour(look.ink));
    lookOut.set("paper", CssColour(look.paper));
    out.set("look", lookOut);
    if (control.kind == Kind::Option) {
      const CurveSpec& entry = curve(control.slot);
      out.set("text", std::string(entry.caption));
      out.set("spoken", window_.Translated(entry.spoken));
    }
    if (control.kind == Kind::Label && control.slot >= 0) {
      val widest = val::array();
      for (const std::string& text : WidestTexts(static_cast<TextLabel>(control.slot))) widest.call<void>("push", text);
      out.set("widest", widest);
    }
    controls.call<void>("push", out);
  }
  val frames = val::array();
  for (const Parent frame : readoutFrames) frames.call<void>("push", std::string(parentNames[static_cast<int>(frame)]));
  val form = val::object();
  form.set("controls", controls);
  form.set("readoutFrames", frames);
  form.set("scale", scale);
  form.set("width", mirelka::Pixels(windowWidthTwips, scale));
  form.set("height", mirelka::Pixels(windowHeightTwips, scale));
  form.set("pixels", FontPixels(layoutPoints, scale));
  form.set("title", window_.Translated(formTitle));
  form.set("graphName", window_.Translated(graphName));
  form.set("curvesName", window_.Translated(curvesName));
  form.set("graphKind", window_.Translated(graphKind));
  form.set("graphPixels", GraphPixelsAt(scale));
  form.set("graphBorder", graphBorder);
  form.set("font", std::string(layoutFont));
  return form;
}

PointerEvent Page::EventAt(double column, double row, int buttons, int shift, PointerKind kind, int id) const {
  const auto user = surface_.raster().ToUser(column, row);
  return {buttons, shift, static_cast<float>(user.x), static_cast<float>(user.y), false, kind, id, column, row};
}

val Page::GraphButtons() {
  val out = val::array();
  for (const GraphButton& button : mirelka::GraphButtons()) {
    val entry = val::object();
    entry.set("name", std::string(button.name));
    entry.set("caption", window_.Translated(button.caption));
    entry.set("spoken", window_.Translated(button.spoken));
    if (button.key) entry.set("key", *button.key);
    if (button.shownBy) entry.set("shownBy", std::string(button.shownBy));
    out.call<void>("push", entry);
  }
  return out;
}

val Page::Pixels() const { return PixelsOf(surface_.raster()); }

val Page::TakeDamage() { return DamageOf(surface_.raster()); }

}  // namespace mirelka
