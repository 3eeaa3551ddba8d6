#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "commands/calculator_commands.h"
#include "commands/window_operations.h"
#include "window/layout/form_layout.h"

namespace tamvelo::layout {

// A button's OnClick event and the command it runs on the window.
struct ClickHandler {
  std::string_view button;
  void (*run)(WindowOperations& window);
};

inline constexpr std::array<ClickHandler, 2> kClickHandlers{{
    {"Button1", &Button1Click},
    {"Button2", &Button2Click},
}};

// The commands read their fields by name: each of those names is an edit field of the layout, and
// each edit field is one of them.
constexpr bool CommandsReadTheEditFields() {
  for (const std::string_view name : kFieldNames) {
    const std::size_t index = IndexOf(name);
    if (index == kControls.size() || kControls[index].cls != TEdit) return false;
  }
  for (const Control& control : kControls) {
    if (control.cls == TEdit &&
        std::find(kFieldNames.begin(), kFieldNames.end(), control.name) == kFieldNames.end()) {
      return false;
    }
  }
  return true;
}
static_assert(CommandsReadTheEditFields());

}  // namespace tamvelo::layout
