#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/support/message_box_watcher.h"
#include "window/win32/form1.h"

namespace tamvelo::win32::test {

// A fresh, shown main window for each test, driven with real messages through the program's own
// message loop. Any message box is closed at once; one the test did not take fails it.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Form1& Form() { return *form_; }
  HWND Control(std::string_view name) const { return form_->Control(name); }
  // The layout name of a control, or "?" for a window that is none of them.
  std::string NameOf(HWND hwnd) const;

  std::wstring TextOf(std::string_view name) const;
  std::wstring OutputText() const { return TextOf(layout::kOutputAreaName); }
  void Type(std::string_view name, std::wstring_view text);
  // The twelve fields' texts, Edit1 to Edit12.
  std::vector<std::wstring> FieldTexts() const;

  // Posts the message and lets the message loop handle everything queued.
  void Post(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void Click(std::string_view button) { Post(Control(button), BM_CLICK); }
  // A key pressed and released on the control with the focus.
  void PressKey(WPARAM virtualKey);

  MessageBoxWatcher boxes_;

 private:
  std::optional<Form1> form_;
};

}  // namespace tamvelo::win32::test
