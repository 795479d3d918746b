#include <QApplication>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "curves/curve_catalogue.h"
#include "curves/pointer_readout.h"
#include "explorer/qt/graph_box.h"
#include "graph/graph_view.h"

// Each input is a run of 13-byte records: a curve index byte and three floats,
// (x, y) a pointer position and the third a radius or another coordinate.
namespace {

using namespace mirelka;

// "#0.00", or a stand-in for a value that is not finite.
bool WellFormed(const std::string& text, bool finite) {
  if (!finite) return text == "∞" || text == "-∞" || text == "?";
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == i || text.size() != point + 3) return false;
  for (; i < text.size(); ++i)
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  return text != "-0.00";
}

void Check(bool condition) {
  if (!condition) std::abort();
}

GraphBox* box = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  box = new GraphBox(QSize(64, 64), nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + 13 <= size; at += 13) {
    const int index = data[at] % curveCount;
    float v[3];
    std::memcpy(v, data + at + 1, sizeof v);
    const float x = v[0], y = v[1], z = v[2];

    const PointerReadout readout = ReadPointer(index, x, y);
    const bool finiteInput = std::isfinite(x) && std::isfinite(y);
    if (finiteInput) {
      Check(std::isfinite(readout.r) && std::isfinite(readout.theta) && std::isfinite(readout.L) &&
            std::isfinite(readout.R));
      Check(readout.theta >= 0 && readout.theta <= 2 * Pi);
    }
    const double values[] = {readout.X, readout.Y, readout.r, readout.theta / Pi, -readout.r};
    for (int i = 0; i < 5; ++i) Check(WellFormed(readout.positionTexts[i], std::isfinite(values[i])));
    Check(WellFormed(readout.leftText, std::isfinite(readout.L)));
    Check(WellFormed(readout.rightText, std::isfinite(readout.R)));
    Check(readout.onCurve == onCurveFlag || readout.onCurve == offCurveFlag);
    const Sides sides = EvaluateSides(index, x, y, std::abs(z), readout.theta);
    const std::int16_t flag = IsOnCurve(index, sides.L, sides.R);
    Check(flag == onCurveFlag || flag == offCurveFlag);

    // The drawing box under the curve's view and under a scale from the input.
    GraphView(*box, {0, 0, 250}).DrawAxes(static_cast<std::int16_t>(index));
    if (data[at] & 0x80) box->SetUserScale(x, y, z, static_cast<double>(z) * 0.5);
    const QPointF logical = box->ToLogical(x, y);
    const QPointF user = box->ToUser(logical);
    (void)user;
    box->Point(x, y, {255, 0, 0});
    box->Line(x, y, z, -x, {255, 0, 0});
    box->SetFillStyle(data[at] & 0x40 ? FillStyle::Solid : FillStyle::Transparent);
    box->Circle(x, y, z, {255, 0, 0});
    Check(box->image().size() == QSize(64, 64) * box->devicePixelRatioF());
  }
  return 0;
}
