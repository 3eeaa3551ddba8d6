#pragma once

#include <array>
#include <string_view>

#include "commands/calculator_commands.h"
#include "commands/window_operations.h"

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

}  // namespace tamvelo::layout
