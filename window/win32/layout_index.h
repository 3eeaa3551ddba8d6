#pragma once

#include <cstddef>
#include <string_view>

#include "window/layout/form_layout.h"

namespace tamvelo::win32 {

// The position of the control of that name in layout::kControls, or kControls.size() for none.
constexpr std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
    if (layout::kControls[i].name == name) return i;
  }
  return layout::kControls.size();
}

// The controls the form itself acts on; the static_asserts keep them in step with the layout.
inline constexpr std::size_t kButton1 = IndexOf("Button1");
inline constexpr std::size_t kButton2 = IndexOf("Button2");
inline constexpr std::size_t kOut = IndexOf("_out");
static_assert(kButton1 < layout::kControls.size() && kButton2 < layout::kControls.size() &&
              kOut < layout::kControls.size());

}  // namespace tamvelo::win32
