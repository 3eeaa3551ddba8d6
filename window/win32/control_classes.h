#pragma once

#include <windows.h>

#include <cstddef>

#include "window/layout/form_layout.h"

namespace tamvelo::win32 {

// How a control class of the layout is made from the Windows standard controls.
struct NativeControlClass {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

NativeControlClass NativeClassOf(layout::ControlClass cls);

// The control id of the layout's control at that index. The ids start above IDOK and IDCANCEL,
// which the dialog manager sends for Enter and Escape, so those keys never pose as a control.
constexpr int ControlId(std::size_t index) { return 100 + static_cast<int>(index); }

}  // namespace tamvelo::win32
