#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "explorer/explorer_controller.h"
#include "explorer/show_graph_command.h"
#include "graph/graph_surface.h"
#include "web/core/page_password.h"
#include "web/core/page_surface.h"
#include "web/core/page_window.h"

namespace mirelka {

// The main window on the page: the explorer and the show-graph button over
// the page's window, aids and surface, the events of the page passed in as
// the desktop's window passes its own.
class Page {
 public:
  // `front` is the page's JavaScript that PageWindow calls; `catalogue` its translation.
  Page(emscripten::val front, emscripten::val catalogue, double ratio);

  void Load() { controller_.Load(); }

  // The pointer at a logical pixel of the drawing area, in user units as the
  // desktop's graph box maps it, with its kind and the page's id for it.
  void PointerMove(double column, double row, int buttons, int shift, PointerKind kind, int id) {
    controller_.PointerMove(EventAt(column, row, buttons, shift, kind, id));
  }
  void PointerPress(double column, double row, int buttons, int shift, PointerKind kind, int id) {
    controller_.PointerPress(EventAt(column, row, buttons, shift, kind, id));
  }
  void PointerRelease(double column, double row, int buttons, int shift, PointerKind kind, int id) {
    controller_.PointerRelease(EventAt(column, row, buttons, shift, kind, id));
  }
  void PointerCancel(PointerKind kind, int id) { controller_.PointerCancel(EventAt(0, 0, 0, 0, kind, id)); }
  void GraphButtonClick(int index) { controller_.GraphButtonClick(index); }
  // The buttons for the graph's keys, with their captions and spoken names in the page's language.
  emscripten::val GraphButtons();
  void KeyPress(GraphKey key, bool shift) { controller_.KeyPress(key, shift); }
  void FocusChanged(GraphFocus focus) { controller_.FocusChanged(focus); }
  void FuncOptionClick(int index) { controller_.FuncOptionClick(static_cast<std::int16_t>(index)); }
  // The show-graph button's settings file, its text or why it could not be
  // fetched: the digest to check entries against, empty when it has none.
  std::string PasswordFetched(const std::string& contents, const std::string& fetchFault) {
    return password_.Fetched(contents, fetchFault);
  }
  // The show-graph button, once the page's worker has said whether it can
  // decode the digest: whether to ask for the password (else the notice is shown).
  bool ShowGraphClicked(bool decodes);
  void PasswordChecked(bool match) { showGraph_.Finish(match); }
  void ExitClicked() { controller_.Command1Click(); }
  void HelpRequested() { controller_.HelpRequested(); }
  void PictureRequested(GraphPicture how) { controller_.PictureRequested(how); }
  void ToneLost() { controller_.ToneLost(); }
  void SoundStarted() { controller_.SoundStarted(); }
  // What the graph reads out when the keyboard reaches it.
  std::string ProbeSpeech() const { return controller_.ProbeSpeech(); }
  // Nothing drawn is left of the session.
  void ClearDrawing() { surface_.Clear(); }

  // What the page itself says, and the prompt's words, in its language.
  emscripten::val Texts();

  // The window's controls as the desktop lays them out at `scale` times the
  // layout's size, in CSS pixels inside their parents, with their texts in
  // the page's language.
  emscripten::val Form(double scale);
  // The drawing area shown `across` pixels square, all it holds drawn anew.
  void ShowGraphAt(int across) {
    surface_.Resize(across, across);
    controller_.GraphResized(across);
  }

  void AdoptRatio(double ratio) { surface_.AdoptRatio(ratio); }
  int Width() const { return surface_.raster().width(); }
  int Height() const { return surface_.raster().height(); }
  double Ratio() const { return surface_.raster().ratio(); }
  emscripten::val Pixels() const;
  emscripten::val TakeDamage();

 private:
  PointerEvent EventAt(double column, double row, int buttons, int shift, PointerKind kind, int id) const;

  emscripten::val front_;
  PageWindow window_;
  PageSurface surface_;
  PagePassword password_;
  ExplorerController controller_;
  ShowGraphCommand showGraph_;
};

}  // namespace mirelka
