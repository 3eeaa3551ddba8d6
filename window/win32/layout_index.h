#pragma once

#include <cstddef>

#include "window/layout/form_layout.h"

namespace tamvelo::win32 {

using layout::IndexOf;

// The controls the form itself acts on; the static_assert keeps them in step with the layout.
inline constexpr std::size_t kOut = IndexOf("_out");
inline constexpr std::size_t kFirstFocus = IndexOf(layout::FirstFocus());
static_assert(kOut < layout::kControls.size() && kFirstFocus < layout::kControls.size());

}  // namespace tamvelo::win32
