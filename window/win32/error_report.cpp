#include "window/win32/error_report.h"

#include <stdexcept>
#include <string>

#include "window/win32/application_title.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32 {

namespace {

// A message longer than this keeps its beginning and end around an ellipsis: a pasted field of
// thousands of digits would make a box larger than the screen, with its OK button out of reach.
constexpr std::size_t kLongestShown = 160;
constexpr std::size_t kKeptAtEachEnd = 64;

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unbekannter Fehler";
  }
}

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::wstring Shortened(std::wstring text) {
  if (text.size() <= kLongestShown) return text;
  std::size_t headEnd = kKeptAtEachEnd;
  std::size_t tailStart = text.size() - kKeptAtEachEnd;
  // Never split a character made of two UTF-16 units.
  if (IsLowSurrogate(text[headEnd])) --headEnd;
  if (IsLowSurrogate(text[tailStart])) ++tailStart;
  return text.substr(0, headEnd) + L"\u2026" + text.substr(tailStart);
}

}  // namespace

void ReportError(HWND owner, const std::exception_ptr& error) {
  const std::wstring text = Shortened(Widen(MessageOf(error) + '.'));
  const std::wstring title = ApplicationTitle();
  MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace tamvelo::win32
