// The window operations the commands use, on the form's real EDIT controls.
#include "window/win32/form1.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32 {

namespace {

HWND FieldWindow(FieldRef field) { return static_cast<HWND>(field.handle); }

std::wstring WindowText(HWND hwnd) {
  // The reported length leaves out the terminating null: a text of 5 characters needs a buffer of
  // 6, and the resize below drops the extra one.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

FieldRef Form1::FindField(std::string_view name) {
  const std::size_t index = layout::IndexOf(name);
  // IndexOf gives the array size for an unknown name, so that test must come before the subscript.
  // Controls other than TEdit also yield an empty FieldRef.
  if (index == layout::kControls.size() || layout::kControls[index].cls != layout::TEdit) {
    return {};
  }
  return FieldRef{controls_[index]};
}

std::string Form1::GetText(FieldRef field) { return Narrow(WindowText(FieldWindow(field))); }

void Form1::SetText(FieldRef field, std::string_view text) {
  SetWindowTextW(FieldWindow(field), Widen(text).c_str());
}

void Form1::EmptyOutput() {
  SetWindowTextW(controls_[kOut], L"");
  outputRewritten_ = true;
}

void Form1::AppendOutputLine(std::string_view line) {
  const HWND out = controls_[kOut];
  const int end = GetWindowTextLengthW(out);
  // An EDIT control breaks lines with CRLF.
  std::wstring text = end > 0 ? L"\r\n" : L"";
  text += Widen(line);
  // Equal start and end put an empty selection after the last character, so the replacement
  // inserts there and overwrites nothing.
  SendMessageW(out, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(out, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace tamvelo::win32
