/*
 * Gives each test its own main window and acts on it by the controls' layout names. Clicks and
 * keys are posted and then dispatched until the queue is handled, so their effects are in place
 * when the helper returns, whereas Type sets the text directly. At the end the form is destroyed
 * first, then the queue is emptied, and last the message boxes nobody took are reported as
 * failures.
 */
#include "tests/win32/form_test_fixture.h"

#include "tests/win32/support/queued_messages.h"
#include "tests/win32/support/window_reading.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {

void FormTest::SetUp() {
  form_.emplace(GetModuleHandleW(nullptr));
  Form().Show(SW_SHOWNORMAL);
  DispatchQueuedMessages(Form());
}

void FormTest::TearDown() {
  form_.reset();
  // Closing the main window ends the loop; take that message too, the next test starts afresh.
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  for (const SeenMessageBox& box : boxes_.TakeSeen()) {
    ADD_FAILURE() << "unexpected message box \"" << Narrow(box.caption)
                  << "\": " << Narrow(box.text);
  }
}

std::string FormTest::NameOf(HWND hwnd) const {
  if (hwnd == form_->Handle()) return std::string(layout::kForm1.name);
  for (const layout::Control& control : layout::kControls) {
    if (Control(control.name) == hwnd) return std::string(control.name);
  }
  return "?";
}

std::wstring FormTest::TextOf(std::string_view name) const { return WindowText(Control(name)); }

void FormTest::Type(std::string_view name, std::wstring_view text) {
  SetWindowTextW(Control(name), std::wstring(text).c_str());
}

std::vector<std::wstring> FormTest::FieldTexts() const {
  std::vector<std::wstring> texts;
  for (int n = 1; n <= 12; ++n) texts.push_back(TextOf("Edit" + std::to_string(n)));
  return texts;
}

void FormTest::Post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageW(target, message, wParam, lParam);
  DispatchQueuedMessages(Form());
}

void FormTest::PressKey(WPARAM virtualKey) {
  const HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, virtualKey, 1);
  // Bits 30 and 31 mark a key that was down and is now released; the low 1 is the repeat count.
  PostMessageW(focus, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
  DispatchQueuedMessages(Form());
}

}  // namespace tamvelo::win32::test
