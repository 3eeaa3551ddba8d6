#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tamvelo::win32::test {

// A visible top-level window of that class belonging to that process, or null.
HWND FindVisibleTopLevelWindow(DWORD processId, std::wstring_view className);

// A window's text, whole, as a person would read it: a field's contents, a caption, a message
// box's text.
std::wstring WindowText(HWND hwnd);

}  // namespace tamvelo::win32::test
