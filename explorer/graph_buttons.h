#pragma once

#include <optional>
#include <span>

#include "curves/translatable.h"
#include "graph/graph_surface.h"

namespace mirelka {

// The buttons a touch screen shows for what the graph's keys do: the probe's
// steps, a press at the probe, the closeness tone, and help. Each has a short
// caption and a name a screen reader says.
struct GraphButton {
  const char* name;
  Text caption;
  Text spoken;
  std::optional<GraphKey> key;  // none: help
  // The form's label that shows what the button has turned on, read with it.
  const char* shownBy = nullptr;
};

std::span<const GraphButton> GraphButtons();

}  // namespace mirelka
