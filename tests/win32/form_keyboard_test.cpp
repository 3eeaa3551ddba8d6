// The keyboard through the program's message loop and the dialog manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/form_test_fixture.h"

namespace tamvelo::win32::test {
namespace {

class FormKeyboard : public FormTest {
 protected:
  void TearDown() override {
    SetShift(false);
    FormTest::TearDown();
  }

  // The dialog manager reads Shift from the thread's key state.
  static void SetShift(bool down) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  }
};

TEST_F(FormKeyboard, space_at_start_runs_calculate) {
  PressKey(VK_SPACE);
  EXPECT_EQ(TextOf("_out"),
            L"I:1x + 1y + 1z = 1\r\nII:1x + 1y + 1z = 1\r\nIII:1x + 1y + 1z = 1\r\n"
            L"Fehler beim berechnen");
}

TEST_F(FormKeyboard, tab_walks_the_chain_and_leaves_the_output_area) {
  const std::vector<std::string> expected{"Edit1", "Edit2",  "Edit3",  "Edit10",  "Edit6",
                                          "Edit5", "Edit4",  "Edit11", "Edit9",   "Edit8",
                                          "Edit7", "Edit12", "_out",   "Button2", "Button1"};
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    PressKey(VK_TAB);
    visited.push_back(NameOf(GetFocus()));
  }
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(TextOf("_out"), L"");
}

TEST_F(FormKeyboard, shift_tab_walks_back) {
  SetShift(true);
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    PressKey(VK_TAB);
    visited.push_back(NameOf(GetFocus()));
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Button2", "_out", "Edit12", "Edit7"}));
}

TEST_F(FormKeyboard, enter_in_a_field_runs_nothing) {
  SetFocus(Control("Edit1"));
  PressKey(VK_RETURN);
  EXPECT_EQ(TextOf("_out"), L"");
  EXPECT_EQ(NameOf(GetFocus()), "Edit1");
}

TEST_F(FormKeyboard, enter_on_a_focused_button_presses_it) {
  Type("Edit1", L"abc");
  SetFocus(Control("Button2"));
  PressKey(VK_RETURN);
  EXPECT_EQ(TextOf("Edit1"), L"1");
}

TEST_F(FormKeyboard, the_focus_comes_back_when_the_window_is_activated_again) {
  SetFocus(Control("Edit5"));
  SendMessageW(Form().Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  SetFocus(nullptr);
  SendMessageW(Form().Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(NameOf(GetFocus()), "Edit5");
}

}  // namespace
}  // namespace tamvelo::win32::test
