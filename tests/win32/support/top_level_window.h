#pragma once

#include <windows.h>

#include <string_view>

namespace tamvelo::win32::test {

// A visible top-level window of that class belonging to that process, or null.
HWND FindVisibleTopLevelWindow(DWORD processId, std::wstring_view className);

}  // namespace tamvelo::win32::test
