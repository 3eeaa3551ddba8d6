#pragma once

#include <windows.h>

#include <string>

namespace tamvelo::win32 {

// A window's text, whole: a field's contents, a caption, a message box's text.
std::wstring WindowText(HWND hwnd);

}  // namespace tamvelo::win32
