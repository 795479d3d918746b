#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mirelka {

// The position is read six ways: X, Y, r, θ/π, −r and θ′/π.
inline constexpr int positionCount = 6;

// What the window shows for one pointer position over the graph.
struct PointerReadout {
  // X, Y, r, θ/π, −r, θ′/π, each in the readout format.
  std::array<std::string, positionCount> positionTexts;
  float X = 0;
  float Y = 0;
  double r = 0;
  double theta = 0;
  double L = 0;
  double R = 0;
  std::string leftText;
  std::string rightText;
  std::int16_t onCurve = 0;
};

// The readout format "#0.00": two decimals, at least one digit before the point,
// a hyphen-minus for negative values, no grouping, whatever the locale.
std::string FormatReadout(double value);

// x and y are user coordinates (y grows downwards), as the pointer events give them.
PointerReadout ReadPointer(int index, float x, float y);

}  // namespace mirelka
