/*
 * Derives a title from the executable's path: directory and everything from the first dot go, and
 * all but the first character become lower case.
 */
#include "window/win32/application_title.h"

#include <windows.h>

namespace tamvelo::win32 {

namespace {

std::wstring ExecutablePath() {
  // The path has no length limit on newer Windows; grow until it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A truncated path returns the full buffer size, so only a smaller length proves it whole;
    // otherwise 260 characters become 520.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::wstring ApplicationTitle(std::wstring_view executablePath) {
  std::wstring_view name = executablePath;
  if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos) {
    name.remove_prefix(slash + 1);
  }
  // "TAMVELO.min.exe" gives "TAMVELO", then "Tamvelo"; without a dot the whole name stays.
  name = name.substr(0, name.find(L'.'));
  std::wstring title(name);
  if (title.size() > 1) {
    CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
  }
  return title;
}

std::wstring ApplicationTitle() { return ApplicationTitle(ExecutablePath()); }

}  // namespace tamvelo::win32
