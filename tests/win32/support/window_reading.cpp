/*
 * Finds a window by process and class through an enumeration that stops at the first match, and
 * reads a window's text by messages.
 */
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
  // Room for 15 characters and the terminator: a longer name in the search would not match.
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
  // Asked of the window itself: GetWindowText gives only the caption of another process's window,
  // not what its field holds now.
  const auto length = static_cast<std::size_t>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
  // One place more for the terminator: for "abc" the buffer has 4, WM_GETTEXT reports 3 copied,
  // and the resize drops the rest.
  std::wstring text(length + 1, L'\0');
  const LRESULT copied =
      SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

}  // namespace tamvelo::win32::test
