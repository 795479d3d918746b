#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "curves/curve_catalogue.h"
#include "curves/curve_tracing.h"
#include "curves/pointer_readout.h"
#include "explorer/explorer_controller.h"
#include "explorer/form.h"
#include "explorer/language.h"
#include "explorer/password_digest.h"
#include "graph/graph_view.h"
#include "graph/raster_surface.h"
#include "explorer/show_graph_command.h"
#include "explorer/widest_readouts.h"
#include "web/core/page_password.h"
#include "web/core/page_surface.h"
#include "web/core/page_texts.h"
#include "web/core/page_window.h"

namespace mirelka {
namespace {

using emscripten::val;

// What the page shows for the pointer at user (x, y) over curve `index`.
val ReadPointerForPage(int index, float x, float y) {
  const PointerReadout readout = ReadPointer(index, x, y);
  val texts = val::array();
  for (const std::string& text : readout.positionTexts) texts.call<void>("push", text);
  val out = val::object();
  out.set("texts", texts);
  out.set("left", readout.leftText);
  out.set("right", readout.rightText);
  out.set("L", readout.L);
  out.set("R", readout.R);
  out.set("onCurve", readout.onCurve != offCurveFlag);
  return out;
}

// One curve of the catalogue: its caption, the equation as spoken, the two
// sides the readout frames show, and its view.
val CurveForPage(int index) {
  const CurveSpec& entry = curve(index);
  const auto [left, right] = EquationSides(index);
  val out = val::object();
  out.set("caption", std::string(entry.caption));
  out.set("spoken", std::string(entry.spoken.original));
  out.set("leftSide", std::string(left));
  out.set("rightSide", std::string(right));
  out.set("polar", entry.kind == CurveKind::Polar);
  out.set("axisExtent", entry.axisExtent);
  return out;
}

// The page's language: the one `?lang=` names, if it names one, else the
// desktop's choice from the browser's languages (most wanted first).
std::string PageLanguage(const std::string& asked, val browserLanguages) {
  std::optional<Language> language = LanguageNamed(asked);
  if (!language) {
    std::vector<std::string> names;
    const auto count = browserLanguages["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) names.push_back(browserLanguages[i].as<std::string>());
    // The browser has no C locale: its first language stands for the locale.
    language = DesktopLanguage(names.empty() ? std::string() : names.front(), names);
  }
  return *language == Language::English ? "en" : "ja";
}

// The digest of a settings file's text, or why there is none, in the desktop's words.
val PasswordDigestForPage(const std::string& contents) {
  std::string why;
  const std::optional<std::string> digest = ParsePasswordSettings(contents, why);
  val out = val::object();
  out.set("digest", digest ? val(*digest) : val::null());
  out.set("fault", digest ? std::string() : why);
  return out;
}

val PixelsOf(const RasterSurface& surface) {
  const auto& pixels = surface.pixels();
  return val(emscripten::typed_memory_view(pixels.size() * 4, reinterpret_cast<const std::uint8_t*>(pixels.data())));
}

val DamageOf(RasterSurface& surface) {
  const PixelRect damage = surface.TakeDamage();
  val out = val::object();
  out.set("left", damage.left);
  out.set("top", damage.top);
  out.set("right", damage.right);
  out.set("bottom", damage.bottom);
  return out;
}

// The graph's surface for the canvas: RGBA bytes, as ImageData takes them.
class PageRaster {
 public:
  PageRaster(int logicalWidth, int logicalHeight, double ratio)
      : surface_(logicalWidth, logicalHeight, ratio, PixelOrder::Rgba8888) {}

  void Clear() { surface_.Clear(); }
  void DrawAxes(int index) { GraphView(surface_, {}).DrawAxes(static_cast<std::int16_t>(index)); }
  void DrawFunctionGraph(int index, int axisExtent, Rgb colour) {
    GraphView view(surface_, colour);
    mirelka::DrawFunctionGraph(static_cast<std::int16_t>(index), static_cast<std::int16_t>(axisExtent), view);
  }
  // A disc of `radius` user units; filled with `fill` unless it is null.
  void Circle(float x, float y, float radius, Rgb outline, val fill) {
    if (fill.isNull() || fill.isUndefined()) {
      surface_.SetFillStyle(FillStyle::Transparent);
    } else {
      surface_.SetFillColor(fill.as<Rgb>());
      surface_.SetFillStyle(FillStyle::Solid);
    }
    surface_.Circle(x, y, radius, outline);
  }
  val ToUser(double column, double row) const {
    const auto user = surface_.ToUser(column, row);
    val out = val::object();
    out.set("x", user.x);
    out.set("y", user.y);
    return out;
  }
  bool Pencil() const { return surface_.pointer() == PointerShape::Pencil; }
  int Width() const { return surface_.width(); }
  int Height() const { return surface_.height(); }
  // A view of the pixels in the module's memory: valid until the memory grows,
  // so it is taken anew for each paint.
  val Pixels() const { return PixelsOf(surface_); }
  val TakeDamage() { return DamageOf(surface_); }

 private:
  RasterSurface surface_;
};

val TextsOf(PageWindow& window, std::initializer_list<std::pair<const char*, Text>> texts) {
  val out = val::object();
  for (const auto& [name, text] : texts) out.set(name, window.Translated(text));
  return out;
}

const char* const parentNames[] = {"Window", "Frame1", "Frame2", "Frame3_0", "Frame3_1", "Frame4"};
const char* const kindNames[] = {"Graph", "Frame", "Option", "Label", "Line", "Button"};
const char* const styleNames[] = {"Plain", "Number", "Hint", "Bracket", "Readout", "PiSign", "Value", "PlusMinus", "Side", "Equals"};

val CssColour(const std::optional<Rgb>& colour) {
  if (!colour) return val::null();
  return val("rgb(" + std::to_string(colour->red) + ", " + std::to_string(colour->green) + ", " +
             std::to_string(colour->blue) + ")");
}

// The main window on the page: the explorer and the show-graph button over
// the page's window, aids and surface, the events of the page passed in as
// the desktop's window passes its own.
class Page {
 public:
  Page(val front, val catalogue, double ratio)
      : front_(front),
        window_(front, std::move(catalogue), MIRELKA_VERSION),
        surface_(graphPixels, ratio, [this](PointerShape shape) { front_.call<void>("SetPencil", shape == PointerShape::Pencil); }),
        controller_(window_, surface_, window_),
        showGraph_(window_, controller_, password_) {}

  void Load() { controller_.Load(); }

  // The pointer at a logical pixel of the drawing area, in user units as the desktop's graph box maps it.
  void PointerMove(double column, double row, int buttons, int shift) {
    controller_.PointerMove(EventAt(column, row, buttons, shift));
  }
  void PointerPress(double column, double row, int buttons, int shift) {
    controller_.PointerPress(EventAt(column, row, buttons, shift));
  }
  void KeyPress(GraphKey key, bool shift) { controller_.KeyPress(key, shift); }
  void FocusChanged(GraphFocus focus) { controller_.FocusChanged(focus); }
  void FuncOptionClick(int index) { controller_.FuncOptionClick(static_cast<std::int16_t>(index)); }
  // The show-graph button with the settings file's text or why it could not
  // be fetched: whether to ask for the password (else the notice is shown).
  bool ShowGraphClicked(const std::string& contents, const std::string& fetchFault) {
    password_.Fetched(contents, fetchFault);
    return showGraph_.Begin();
  }
  std::string PasswordDigest() const { return password_.Digest(); }
  void PasswordChecked(bool match) { showGraph_.Finish(match); }
  void ExitClicked() { controller_.Command1Click(); }
  void HelpRequested() { controller_.HelpRequested(); }
  // Nothing drawn is left of the session.
  void ClearDrawing() { surface_.Clear(); }

  std::string Translated(const std::string& context, const std::string& original) {
    return window_.Translated({context, original});
  }
  // What the page itself says, and the prompt's words, in its language.
  val Texts() {
    return TextsOf(window_, {{"soundStarts", soundStartsHint}, {"soundMissing", soundMissingNotice},
                             {"soundBlocked", soundBlockedNotice}, {"sessionEnded", sessionEndedNotice},
                             {"restart", restartButton}, {"ok", okButton}, {"cancel", cancelButton},
                             {"close", closeButton}, {"promptTitle", passwordPromptTitle},
                             {"promptMessage", passwordPromptMessage}});
  }

  // The window's controls as the desktop lays them out, in logical pixels
  // inside their parents, with their texts in the page's language.
  val Form() {
    val controls = val::array();
    for (const Control& control : FormControls()) {
      val out = val::object();
      out.set("parent", std::string(parentNames[static_cast<int>(control.parent)]));
      out.set("kind", std::string(kindNames[static_cast<int>(control.kind)]));
      out.set("name", std::string(control.name));
      out.set("text", window_.Translated(control.text));
      out.set("left", mirelka::Pixels(control.left));
      out.set("top", mirelka::Pixels(control.top));
      out.set("width", mirelka::Pixels(control.width));
      out.set("height", mirelka::Pixels(control.height));
      out.set("style", std::string(styleNames[static_cast<int>(control.style)]));
      out.set("slot", control.slot);
      if (control.kind == Kind::Frame) out.set("slot", std::string(parentNames[control.slot]));
      const Look look = LookOf(control.style);
      val lookOut = val::object();
      lookOut.set("pixels", look.points * 96 / 72);
      lookOut.set("bold", look.bold);
      lookOut.set("rightAligned", look.rightAligned);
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
    val form = val::object();
    form.set("controls", controls);
    form.set("width", mirelka::Pixels(windowWidthTwips));
    form.set("height", mirelka::Pixels(windowHeightTwips));
    form.set("title", window_.Translated(formTitle));
    form.set("graphName", window_.Translated(graphName));
    form.set("graphPixels", graphPixels);
    form.set("graphBorder", graphBorder);
    form.set("font", std::string(layoutFont));
    return form;
  }

  void AdoptRatio(double ratio) { surface_.AdoptRatio(ratio); }
  int Width() const { return surface_.raster().width(); }
  int Height() const { return surface_.raster().height(); }
  double Ratio() const { return surface_.raster().ratio(); }
  bool Pencil() const { return surface_.raster().pointer() == PointerShape::Pencil; }
  val Pixels() const { return PixelsOf(surface_.raster()); }
  val TakeDamage() { return DamageOf(surface_.raster()); }
  int CurveIndex() const { return controller_.curveIndex(); }
  bool ToneOn() const { return controller_.toneOn(); }

 private:
  PointerEvent EventAt(double column, double row, int buttons, int shift) const {
    const auto user = surface_.raster().ToUser(column, row);
    return {buttons, shift, static_cast<float>(user.x), static_cast<float>(user.y)};
  }

  val front_;
  PageWindow window_;
  PageSurface surface_;
  PagePassword password_;
  ExplorerController controller_;
  ShowGraphCommand showGraph_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(mirelka) {
  emscripten::value_object<Rgb>("Rgb").field("red", &Rgb::red).field("green", &Rgb::green).field("blue", &Rgb::blue);
  emscripten::constant("curveCount", static_cast<int>(curveCount));
  emscripten::function("ReadPointer", &ReadPointerForPage);
  emscripten::function("Curve", &CurveForPage);
  emscripten::function("FormatReadout", &FormatReadout);
  emscripten::function("PasswordDigest", &PasswordDigestForPage);
  emscripten::function("PageLanguage", &PageLanguage);
  emscripten::class_<PageRaster>("RasterSurface")
      .constructor<int, int, double>()
      .function("Clear", &PageRaster::Clear)
      .function("DrawAxes", &PageRaster::DrawAxes)
      .function("DrawFunctionGraph", &PageRaster::DrawFunctionGraph)
      .function("Circle", &PageRaster::Circle)
      .function("ToUser", &PageRaster::ToUser)
      .function("Pencil", &PageRaster::Pencil)
      .function("Pixels", &PageRaster::Pixels)
      .function("TakeDamage", &PageRaster::TakeDamage)
      .property("width", &PageRaster::Width)
      .property("height", &PageRaster::Height);
  emscripten::enum_<GraphKey>("GraphKey")
      .value("Left", GraphKey::Left)
      .value("Right", GraphKey::Right)
      .value("Up", GraphKey::Up)
      .value("Down", GraphKey::Down)
      .value("Home", GraphKey::Home)
      .value("Press", GraphKey::Press)
      .value("Tone", GraphKey::Tone);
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
      .function("KeyPress", &Page::KeyPress)
      .function("FocusChanged", &Page::FocusChanged)
      .function("FuncOptionClick", &Page::FuncOptionClick)
      .function("ShowGraphClicked", &Page::ShowGraphClicked)
      .function("PasswordDigest", &Page::PasswordDigest)
      .function("PasswordChecked", &Page::PasswordChecked)
      .function("ExitClicked", &Page::ExitClicked)
      .function("HelpRequested", &Page::HelpRequested)
      .function("ClearDrawing", &Page::ClearDrawing)
      .function("Translated", &Page::Translated)
      .function("Texts", &Page::Texts)
      .function("Form", &Page::Form)
      .function("AdoptRatio", &Page::AdoptRatio)
      .function("Pixels", &Page::Pixels)
      .function("TakeDamage", &Page::TakeDamage)
      .property("width", &Page::Width)
      .property("height", &Page::Height)
      .property("ratio", &Page::Ratio)
      .property("pencil", &Page::Pencil)
      .property("curveIndex", &Page::CurveIndex)
      .property("toneOn", &Page::ToneOn);
}

}  // namespace mirelka
