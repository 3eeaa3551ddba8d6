// Field texts as people really enter them, on the real window: pasted with line breaks, or a
// pasted megabyte that ends in the error report.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/paste_cases.h"
#include "tests/win32/form_test_fixture.h"
#include "tests/win32/held_key.h"
#include "window/win32/clipboard_text.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {
namespace {

using ErrorReport = FormTest;

TEST_F(ErrorReport, ctrl_c_in_the_box_copies_the_whole_report_of_a_megabyte_field) {
  // Minus signs: Wine's EDIT control takes a megabyte of them in a second, of digits in minutes.
  const std::wstring field(1'000'000, L'-');
  Click("Button1");
  Type("Edit7", field);
  const std::vector<std::wstring> fields = FieldTexts();
  const std::wstring listing = TextOf("_out");
  ASSERT_TRUE(PutOnClipboard(Form().Handle(), L"vorher"));
  boxes_.PressCopyBeforeClosing();
  {
    const HeldKey control(VK_CONTROL);
    Click("Button1");
  }

  const std::vector<SeenMessageBox> seen = boxes_.TakeSeen();
  ASSERT_EQ(seen.size(), 1u);
  const std::wstring end = L"' ist kein g\u00fcltiger Integerwert.";
  EXPECT_EQ(seen[0].text,
            L"'" + std::wstring(198, L'-') + L"\u2026" + std::wstring(167, L'-') + end);
  const std::optional<std::wstring> copied = ClipboardText(Form().Handle());
  ASSERT_TRUE(copied.has_value());
  // Compared without printing: a failure would dump a megabyte.
  EXPECT_EQ(copied->size(), 1 + field.size() + end.size());
  EXPECT_TRUE(*copied == L"'" + field + end);
  EXPECT_TRUE(FieldTexts() == fields);
  EXPECT_EQ(TextOf("_out"), listing);
}

// How a paste reaches a field.
enum class PasteWay { ContextMenu, CtrlV, ShiftInsert };

struct PasteRow {
  testing::PasteCase paste;
  PasteWay way;
  const char* wayName;
};

void PrintTo(const PasteRow& row, std::ostream* out) {
  *out << row.paste.name << '/' << row.wayName;
}

std::vector<PasteRow> PasteRows() {
  std::vector<PasteRow> rows;
  for (const testing::PasteCase& paste : testing::PasteCases()) {
    rows.push_back({paste, PasteWay::ContextMenu, "context_menu"});
    rows.push_back({paste, PasteWay::CtrlV, "ctrl_v"});
    rows.push_back({paste, PasteWay::ShiftInsert, "shift_insert"});
  }
  return rows;
}

class FieldPaste : public FormTest, public ::testing::WithParamInterface<PasteRow> {};

TEST_P(FieldPaste, keeps_the_first_line) {
  const HWND field = Control("Edit1");
  ASSERT_TRUE(PutOnClipboard(Form().Handle(), Widen(GetParam().paste.pasted)));
  SetFocus(field);
  SendMessageW(field, EM_SETSEL, 0, -1);
  switch (GetParam().way) {
    case PasteWay::ContextMenu:
      // What the context menu's Paste sends.
      Post(field, WM_PASTE);
      break;
    case PasteWay::CtrlV: {
      const HeldKey control(VK_CONTROL);
      PressKey('V');
      break;
    }
    case PasteWay::ShiftInsert: {
      const HeldKey shift(VK_SHIFT);
      PressKey(VK_INSERT);
      break;
    }
  }
  EXPECT_EQ(TextOf("Edit1"), Widen(GetParam().paste.kept));
}

INSTANTIATE_TEST_SUITE_P(Pastes, FieldPaste, ::testing::ValuesIn(PasteRows()),
                         [](const ::testing::TestParamInfo<PasteRow>& row) {
                           return std::string(row.param.paste.name) + "_" + row.param.wayName;
                         });

}  // namespace
}  // namespace tamvelo::win32::test
