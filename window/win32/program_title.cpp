#include "window/win32/program_title.h"

#include <windows.h>

#include "window/title/title_rule.h"
#include "window/win32/utf8_text.h"

namespace tamvelo {

namespace {

std::string PlatformLowerCase(std::string_view utf8) {
  std::wstring text = win32::Widen(utf8);
  // CharLowerBuffW maps every UTF-16 unit by the system's table, beyond ASCII too.
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return win32::Narrow(text);
}

}  // namespace

}  // namespace tamvelo

namespace tamvelo::win32 {

namespace {

std::wstring ExecutablePath() {
  // The path has no length limit on newer Windows; grow until it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::wstring ProgramTitle() {
  // Windows takes both "\" and "/" between folders.
  return Widen(tamvelo::TitleFromFileName(Narrow(ExecutablePath()), "\\/", PlatformLowerCase));
}

}  // namespace tamvelo::win32
