#pragma once

#include <string>

namespace mirelka {

// The readout format "#0.00": an optional minus, at least one digit, a point
// and two digits, and never a minus before nothing but zeros; a value that is
// not finite shows as "∞", "-∞" or "?".
inline bool HasReadoutShape(const std::string& text, bool finite = true) {
  if (!finite) return text == "∞" || text == "-∞" || text == "?";
  const std::size_t start = text.starts_with('-') ? 1 : 0;
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == start || text.size() != point + 3) return false;
  for (std::size_t i = start; i < text.size(); ++i)
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  return text.find_first_not_of("-0.") != std::string::npos || start == 0;
}

}  // namespace mirelka
