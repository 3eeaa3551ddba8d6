// The keyboard through the program's message loop and the dialog manager.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "solver/listing.h"
#include "tests/support/designed_layout.h"
#include "tests/win32/form_test_fixture.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {
namespace {

const std::wstring kAllOnesListing =
    L"I:1x + 1y + 1z = 1\r\nII:1x + 1y + 1z = 1\r\nIII:1x + 1y + 1z = 1\r\n" +
    Widen(kCalculationFailed);

// Shift is set in the thread's key state, which outlives the window, so TearDown releases it
// before the next test can inherit it.
class FormKeyboard : public FormTest {
 protected:
  void TearDown() override {
    SetShift(false);
    FormTest::TearDown();
  }

  // The dialog manager reads Shift from the thread's key state.
  static void SetShift(bool down) {
    // The whole table is read and written back so that only the Shift entry changes; the high bit,
    // 0x80, means the key is down.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  }
};

// Starts from the first focus, Button1, and presses Tab once for each entry of the chain. The
// empty output at the end shows that Tab moved on from the multi-line output area instead of being
// typed into it.
TEST_F(FormKeyboard, tab_walks_the_chain_and_leaves_the_output_area) {
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < designed::kTabChain.size(); ++i) {
    PressKey(VK_TAB);
    visited.push_back(NameOf(GetFocus()));
  }
  EXPECT_EQ(visited, designed::TabChain());
  EXPECT_EQ(OutputText(), L"");
}

// Going back from Button1 wraps round to the end of the chain, so Button2 comes first, then the
// output area and the fields of the third equation from its right-hand side.
TEST_F(FormKeyboard, shift_tab_walks_back) {
  SetShift(true);
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    PressKey(VK_TAB);
    visited.push_back(NameOf(GetFocus()));
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Button2", std::string(layout::kOutputAreaName),
                                               "Edit12", "Edit7"}));
}

// A key on a control: which command it runs, if any.
enum class Runs { Nothing, Calculate, Reset };

struct KeyCase {
  const char* name;
  const char* focus;
  WPARAM key;
  Runs runs;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyOnControl : public FormKeyboard, public ::testing::WithParamInterface<KeyCase> {};

// The text in Edit1 makes a reset visible, since only a reset turns it into 1. It does not stop a
// calculation: the row for Button1 expects a listing, and a message box left untaken would fail
// the test in TearDown.
TEST_P(KeyOnControl, runs_only_the_focused_buttons_command) {
  Type("Edit1", L"abc");
  SetFocus(Control(GetParam().focus));
  PressKey(GetParam().key);
  // Output appears exactly when the row expects Calculate, so this one comparison also catches a
  // command that ran when it should not.
  EXPECT_EQ(OutputText().empty(), GetParam().runs != Runs::Calculate);
  EXPECT_EQ(TextOf("Edit1"), GetParam().runs == Runs::Reset ? L"1" : L"abc");
  EXPECT_EQ(NameOf(GetFocus()), GetParam().focus);
}

// Enter on Button2 resets, but Enter in a field must not fall through to a default button.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnControl,
    ::testing::Values(KeyCase{"space_on_calculate", "Button1", VK_SPACE, Runs::Calculate},
                      KeyCase{"space_on_reset", "Button2", VK_SPACE, Runs::Reset},
                      KeyCase{"enter_on_reset", "Button2", VK_RETURN, Runs::Reset},
                      KeyCase{"enter_in_a_field", "Edit1", VK_RETURN, Runs::Nothing},
                      KeyCase{"escape_on_calculate", "Button1", VK_ESCAPE, Runs::Nothing}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

// Keys a control may hand to its parent, as a multi-line edit field hands Escape to what it takes
// for its dialog, rather than act on them itself.
struct HandedKeyCase {
  const char* name;
  std::string_view focus;
  WPARAM key;
};
void PrintTo(const HandedKeyCase& c, std::ostream* os) { *os << c.name; }

class KeyAnywhere : public FormKeyboard, public ::testing::WithParamInterface<HandedKeyCase> {};

// The controls are checked before the click, because a key that closed or hid a parent would take
// its children out of sight too. The exact listing then shows that the fields still hold their
// ones; anything the key typed into the output area is replaced by it.
TEST_P(KeyAnywhere, leaves_every_control_in_place_and_calculate_working) {
  SetFocus(Control(GetParam().focus));
  PressKey(GetParam().key);
  for (const layout::Control& control : designed::Controls()) {
    EXPECT_TRUE(IsWindowVisible(Control(control.name))) << control.name;
  }
  Click("Button1");
  EXPECT_EQ(OutputText(), kAllOnesListing);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAnywhere,
    ::testing::Values(HandedKeyCase{"escape_in_the_output_area", layout::kOutputAreaName,
                                    VK_ESCAPE},
                      HandedKeyCase{"escape_in_a_field", "Edit1", VK_ESCAPE},
                      HandedKeyCase{"escape_on_calculate", "Button1", VK_ESCAPE},
                      HandedKeyCase{"escape_on_reset", "Button2", VK_ESCAPE},
                      HandedKeyCase{"enter_in_the_output_area", layout::kOutputAreaName, VK_RETURN},
                      HandedKeyCase{"tab_in_the_output_area", layout::kOutputAreaName, VK_TAB}),
    [](const ::testing::TestParamInfo<HandedKeyCase>& row) { return std::string(row.param.name); });

// No focus is set here: the test relies on the window opening with the focus on Button1.
TEST_F(FormKeyboard, space_at_start_runs_calculate) {
  PressKey(VK_SPACE);
  EXPECT_EQ(OutputText(), kAllOnesListing);
}

TEST_F(FormKeyboard, the_focus_comes_back_when_the_window_is_activated_again) {
  SetFocus(Control("Edit5"));
  SendMessageW(Form().Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  // Without this the focus would simply still be in Edit5, and the test would pass even if the
  // form restored nothing.
  SetFocus(nullptr);
  SendMessageW(Form().Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(NameOf(GetFocus()), "Edit5");
}

}  // namespace
}  // namespace tamvelo::win32::test
