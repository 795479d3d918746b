#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "curves/translatable.h"

namespace mirelka {

// The program's π: every angle, multiple and fraction of π is formed from this value.
inline constexpr double Pi = 3.1416;

inline constexpr std::int16_t curveCount = 14;

enum class CurveKind { Cartesian, Polar };

struct CurveSpec {
  std::int16_t index;
  std::string_view caption;  // UTF-8
  Text spoken;               // the equation in words, for a screen reader
  CurveKind kind;
  std::int16_t axisExtent;   // half-extent s of the view; it spans ±1.1·s
  double hitTolerance;       // half-width of the on-curve band around the right side
  bool twoSided;             // a negative left side counts too (the roses)
};

struct Sides {
  double L;
  double R;
};

// On-curve flags keep the 16-bit convention: all bits set for true.
inline constexpr std::int16_t onCurveFlag = -1;
inline constexpr std::int16_t offCurveFlag = 0;

// Throws std::out_of_range for an index outside 0 to 13.
const CurveSpec& curve(int index);

// The caption cut at its first "=": the blank before it stays on the left, the
// "=" and the one character after it are dropped.
std::pair<std::string_view, std::string_view> EquationSides(int index);

Sides EvaluateSides(int index, float X, float Y, double r, double theta);

std::int16_t IsOnCurve(int index, double L, double R);

}  // namespace mirelka
