#pragma once

#include <windows.h>

#include <array>

#include "window/layout/form_layout.h"

namespace tamvelo::win32 {

using ControlWindows = std::array<HWND, layout::kControls.size()>;

// Gives each control with an accessible name in the layout that name for screen readers, through
// the system's dynamic annotation; a field's own name would be its text, which is a number. Where
// the system lacks the service, the controls keep their standard names. Needs COM on the thread.
void AnnotateAccessibleNames(const ControlWindows& controls);

// Takes the names off again, before the controls are destroyed.
void ClearAccessibleNames(const ControlWindows& controls);

}  // namespace tamvelo::win32
