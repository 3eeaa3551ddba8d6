/*
 * Copies a window's text into a buffer sized for the terminating null, then trims it to the count
 * copied.
 */
#include "window/win32/window_text.h"

#include <cstddef>

namespace tamvelo::win32 {

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace tamvelo::win32
