#pragma once

#include <string>
#include <vector>

#include "explorer/explorer_window.h"

namespace mirelka {

// The widest texts the explorer can give a label over any curve's view: a
// number's longest form, where 0 stands for any digit, or every text the label
// takes. The window makes each label's font fit these.
std::vector<std::string> WidestTexts(TextLabel label);

}  // namespace mirelka
