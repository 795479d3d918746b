// What the browser's page must show, from the desktop's core: curve 0's
// equation sides, the readouts at a table of pointer positions over curve 0's
// drawing area, that area's pixels at ratios 1 and 2 as RGBA bytes with the
// axes alone and with the traced curve, and what the explorer says, ticks and
// chimes at each step of a keyboard walk. The browser tests compare the page with these.
// Usage: web_expected OUT_DIR
#include <cstdint>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "curves/curve_tracing.h"
#include "explorer/explorer_controller.h"
#include "fakes/recording_aids.h"
#include "fakes/recording_window.h"
#include "graph/graph_view.h"
#include "graph/raster_surface.h"

namespace mirelka {
namespace {

constexpr int side = 430;

// In logical pixels; a pointer at a ratio of 2 or a fractional zoom reports fractions.
struct Position {
  double column;
  double row;
};

// A grid over the whole area, its corners and middle, half and quarter pixels
// about the origin and the circle, and a walk along the unit circle's upper
// right quarter, where the values turn on and off the curve.
std::vector<Position> Positions() {
  std::vector<Position> positions;
  for (int row = 0; row < side; row += 43)
    for (int column = 0; column < side; column += 43) positions.push_back({1.0 * column, 1.0 * row});
  for (const Position p : {Position{429, 429}, Position{0, 429}, Position{429, 0}, Position{215, 215}, Position{214, 214},
                           Position{216, 216}, Position{313, 215}, Position{215, 117}, Position{117, 215},
                           Position{214.5, 215.5}, Position{215.5, 214.5}, Position{273.5, 136.5},
                           Position{273.75, 137.25}, Position{100.25, 300.75}, Position{429.5, 0.5}})
    positions.push_back(p);
  for (int column = 215; column <= 315; column += 4) {
    const double x = (column - 215) / 97.7272727;
    positions.push_back({static_cast<double>(column), std::floor(215 - 97.7272727 * std::sqrt(std::max(0.0, 1 - x * x)))});
  }
  return positions;
}

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void WriteReadouts(const std::string& file) {
  RasterSurface surface(side, side, 1, PixelOrder::Rgba8888);
  GraphView(surface, {}).DrawAxes(0);
  std::ofstream out(file);
  const auto [left, right] = EquationSides(0);
  out << "{\"sides\":[" << Json(std::string(left)) << "," << Json(std::string(right)) << "],\n\"readouts\":[\n";
  bool first = true;
  for (const Position p : Positions()) {
    // As the desktop's graph box maps a pointer: logical pixels to user units, then to float.
    const auto user = surface.ToUser(p.column, p.row);
    const PointerReadout readout = ReadPointer(0, static_cast<float>(user.x), static_cast<float>(user.y));
    out << (first ? "" : ",\n") << "{\"column\":" << p.column << ",\"row\":" << p.row << ",\"texts\":[";
    for (std::size_t i = 0; i < readout.positionTexts.size(); ++i) out << (i ? "," : "") << Json(readout.positionTexts[i]);
    out << "],\"left\":" << Json(readout.leftText) << ",\"right\":" << Json(readout.rightText)
        << ",\"onCurve\":" << (readout.onCurve ? "true" : "false") << "}";
    first = false;
  }
  out << "\n]}\n";
}

// The axes, and with `traced` curve 0 traced over them as the show-graph button traces it.
void WriteAxes(const std::string& file, double ratio, bool traced) {
  RasterSurface surface(side, side, ratio, PixelOrder::Rgba8888);
  fakes::RecordingWindow window;
  fakes::RecordingAids aids;
  ExplorerController controller(window, surface, aids);
  controller.Load();
  if (traced) controller.DrawFunctionGraph();
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(surface.pixels().data()),
            static_cast<std::streamsize>(surface.pixels().size() * sizeof(std::uint32_t)));
}

struct Step {
  const char* key;  // as the browser names it
  GraphKey graphKey;
  bool shift;
};

// From the graph reached by the keyboard, the tone turned on, then out to the
// unit circle, a press on it, past it, and back home; a second a step, so that
// the chime has rung out before the next.
void WriteProbeWalk(const std::string& file) {
  RasterSurface surface(side, side, 1, PixelOrder::Rgba8888);
  fakes::RecordingWindow window;
  fakes::RecordingAids aids;
  aids.chimeLength = std::chrono::milliseconds(1000);
  fakes::FakeClock clock;
  ExplorerController controller(window, surface, aids, desktopTexts, clock.Reader());
  controller.Load();
  controller.FocusChanged(GraphFocus::ByKeyboard);
  std::vector<Step> steps{{"t", GraphKey::Tone, false}};
  for (int i = 0; i < 9; ++i) steps.push_back({"ArrowRight", GraphKey::Right, true});
  for (int i = 0; i < 8; ++i) steps.push_back({"ArrowRight", GraphKey::Right, false});
  steps.push_back({" ", GraphKey::Press, false});
  for (int i = 0; i < 4; ++i) steps.push_back({"ArrowRight", GraphKey::Right, false});
  for (int i = 0; i < 3; ++i) steps.push_back({"ArrowUp", GraphKey::Up, true});
  steps.push_back({"ArrowLeft", GraphKey::Left, false});
  steps.push_back({"Home", GraphKey::Home, false});
  steps.push_back({"ArrowDown", GraphKey::Down, true});
  steps.push_back({"t", GraphKey::Tone, false});
  steps.push_back({"ArrowDown", GraphKey::Down, false});
  std::ofstream out(file);
  out << "[\n";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto said = aids.said.size();
    const auto ticks = aids.ticks.size();
    const int chimes = window.chimes;
    clock.Advance(std::chrono::milliseconds(1000));
    controller.KeyPress(steps[i].graphKey, steps[i].shift);
    out << (i ? ",\n" : "") << "{\"key\":" << Json(steps[i].key) << ",\"shift\":" << (steps[i].shift ? "true" : "false")
        << ",\"said\":" << (aids.said.size() > said ? Json(aids.said.back()) : "null")
        << ",\"tick\":" << (aids.ticks.size() > ticks ? std::to_string(aids.ticks.back()) : "null")
        << ",\"chime\":" << (window.chimes > chimes ? "true" : "false")
        << ",\"probe\":[" << aids.probeX << "," << aids.probeY << "]}";
  }
  out << "\n]\n";
}

}  // namespace
}  // namespace mirelka

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: web_expected OUT_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  mirelka::WriteReadouts(dir + "/readouts.json");
  for (const int ratio : {1, 2}) {
    mirelka::WriteAxes(dir + "/axes-" + std::to_string(ratio) + ".rgba", ratio, false);
    mirelka::WriteAxes(dir + "/trace-" + std::to_string(ratio) + ".rgba", ratio, true);
  }
  mirelka::WriteProbeWalk(dir + "/probe.json");
  return 0;
}
