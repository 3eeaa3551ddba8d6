#pragma once

#include <string_view>

#include "window/layout/form_layout.h"

// What the page's HTML, written at build time, and the module that gives it its behaviour agree on.
namespace tamvelo {

// The element whose text a screen reader speaks when it changes, wherever the focus is: the result
// line of each calculation. It is not shown; the output area shows the line.
inline constexpr std::string_view kSpokenResultId = "SpokenResult";

// The class of a form whose text, spaced, zoomed or raised to a minimum size by the reader's
// settings, no longer fits the designed places: it is laid out as on a narrow screen.
inline constexpr std::string_view kFlowingClass = "flowing";

// The last control of the page's tab chain below `parent`: the page holds each group box's
// controls inside it, so the chain runs through a group box's own chain where the box stands.
constexpr std::string_view LastInTabChain(std::string_view parent = layout::kForm1.name) {
  std::string_view last;
  for (const layout::Control& c : layout::kControls) {
    if (c.parent != parent || c.tabOrder < 0) continue;
    if (c.cls != layout::TGroupBox) {
      last = c.name;
    } else if (const std::string_view inner = LastInTabChain(c.name); !inner.empty()) {
      last = inner;
    }
  }
  return last;
}

}  // namespace tamvelo
