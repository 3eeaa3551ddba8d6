#pragma once

#include <windows.h>

#include <array>

#include "window/layout/form_layout.h"

namespace tamvelo::win32 {

using ControlWindows = std::array<HWND, layout::kControls.size()>;

// Gives each control with an accessible name in the layout that name for screen readers, through
// the system's dynamic annotation; a field's own name would be its text, which is a number. Marks
// the output area as a polite live region, whose changes a screen reader speaks once it has said
// what it is saying. Where the system lacks the service, the controls keep their standard names
// and the output area is no live region. Needs COM on the thread.
void AnnotateControls(const ControlWindows& controls);

// Takes the annotations off again, before the controls are destroyed.
void ClearAnnotations(const ControlWindows& controls);

}  // namespace tamvelo::win32
