#include "tests/win32/support/window_reading.h"

#include <cstddef>

namespace tamvelo::win32::test {

namespace {

struct Search {
  DWORD processId;
  std::wstring_view className;
  HWND found = nullptr;
};

BOOL CALLBACK Match(HWND hwnd, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD processId = 0;
  GetWindowThreadProcessId(hwnd, &processId);
  wchar_t className[16] = {};
  GetClassNameW(hwnd, className, 16);
  if (processId == search.processId && IsWindowVisible(hwnd) &&
      std::wstring_view(className) == search.className) {
    search.found = hwnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND FindVisibleTopLevelWindow(DWORD processId, std::wstring_view className) {
  Search search{processId, className};
  EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace tamvelo::win32::test
