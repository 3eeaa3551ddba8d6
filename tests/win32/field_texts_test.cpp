// Field texts as people really enter them, on the real window: pasted with line breaks, or long
// enough that the error report must be shortened and broken into lines to fit its box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/error_report_text.h"
#include "tests/conversion_error_cases.h"
#include "tests/paste_cases.h"
#include "tests/win32/form_test_fixture.h"
#include "tests/win32/held_key.h"
#include "window/win32/clipboard_text.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {
namespace {

// A field whose text reads as a number but does not convert, and how long the report is then.
struct ReportCase {
  const char* name;
  std::wstring field;
};
void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.name; }

class ErrorBox : public FormTest, public ::testing::WithParamInterface<ReportCase> {};

// The report's box, read back as shown: at most about 600 pixels wide at 96 pixels per inch, its
// text the report's display form with every line whole, OK within it; Ctrl+C copies it all.
TEST_P(ErrorBox, fits_shows_every_line_whole_and_copies_the_whole_report) {
  const std::wstring& field = GetParam().field;
  Click("Button1");
  Type("Edit7", field);
  const std::vector<std::wstring> fields = FieldTexts();
  const std::wstring listing = OutputText();
  ASSERT_TRUE(PutOnClipboard(Form().Handle(), L"vorher"));
  boxes_.PressCopyBeforeClosing();
  {
    const HeldKey control(VK_CONTROL);
    Click("Button1");
  }

  const std::vector<SeenMessageBox> seen = boxes_.TakeSeen();
  ASSERT_EQ(seen.size(), 1u);
  const std::wstring report = Widen(testing::ConversionReport(Narrow(field)));
  EXPECT_EQ(seen[0].text, Widen(ShownReportText(Narrow(report))));
  const SIZE size = seen[0].size;
  RecordProperty("box_size", std::to_string(size.cx) + "x" + std::to_string(size.cy));
  EXPECT_LE(size.cx, MulDiv(600, static_cast<int>(GetDpiForWindow(Form().Handle())), 96));
  EXPECT_TRUE(seen[0].textWhole);
  EXPECT_TRUE(seen[0].okWithin);
  EXPECT_TRUE(seen[0].okOnly);
  const std::optional<std::wstring> copied = ClipboardText(Form().Handle());
  ASSERT_TRUE(copied.has_value());
  // Compared without printing: a failure would dump a megabyte.
  EXPECT_EQ(copied->size(), report.size());
  EXPECT_TRUE(*copied == report);
  EXPECT_TRUE(FieldTexts() == fields);
  EXPECT_EQ(OutputText(), listing);
}

// A short report, the longest the box shows whole, and a megabyte's, shortened. Minus signs for
// the megabyte: Wine's EDIT control takes a megabyte of them in a second, of digits in minutes.
INSTANTIATE_TEST_SUITE_P(
    Reports, ErrorBox,
    ::testing::Values(ReportCase{"short", L"1-2-3-4"},
                      ReportCase{"longest_shown_whole",
                                 std::wstring(kLongestShownReport -
                                                  Widen(testing::ConversionReport("")).size(),
                                              L'9')},
                      ReportCase{"a_megabyte_shortened", std::wstring(1'000'000, L'-')}),
    [](const ::testing::TestParamInfo<ReportCase>& row) { return std::string(row.param.name); });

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
