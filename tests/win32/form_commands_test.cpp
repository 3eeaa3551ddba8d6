// The two buttons on the real window: listings, reset, the conversion error's report, and the five
// window operations on the real EDIT controls.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "solver/listing.h"
#include "tests/conversion_error_cases.h"
#include "tests/win32/form_test_fixture.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {
namespace {

using FormCommands = FormTest;

const std::wstring kAllOnesListing =
    L"I:1x + 1y + 1z = 1\r\nII:1x + 1y + 1z = 1\r\nIII:1x + 1y + 1z = 1\r\n" +
    Widen(kCalculationFailed);

TEST_F(FormCommands, calculate_lists_the_all_ones_system) {
  Click("Button1");
  EXPECT_EQ(OutputText(), kAllOnesListing);
}

TEST_F(FormCommands, calculate_twice_replaces_the_listing) {
  Click("Button1");
  Click("Button1");
  EXPECT_EQ(OutputText(), kAllOnesListing);
}

TEST_F(FormCommands, calculate_solves_the_example_typed_into_the_fields) {
  const std::vector<std::pair<const char*, const wchar_t*>> fields{
      {"Edit1", L"1"}, {"Edit2", L"1"}, {"Edit3", L"1"}, {"Edit10", L"6"},
      {"Edit6", L"1"}, {"Edit5", L"2"}, {"Edit4", L"3"}, {"Edit11", L"14"},
      {"Edit9", L"2"}, {"Edit8", L"1"}, {"Edit7", L"1"}, {"Edit12", L"7"}};
  for (const auto& [name, text] : fields) Type(name, text);
  Click("Button1");
  EXPECT_EQ(OutputText(),
            L"I:1x + 1y + 1z = 6\r\nII:1x + 2y + 3z = 14\r\nIII:2x + 1y + 1z = 7\r\n" +
                Widen(ResultLine(TSolution{1, 2, 3})));
}

// The output area is given a text of its own, so that a reset that cleared or recalculated it
// would show.
TEST_F(FormCommands, reset_puts_ones_back_and_keeps_the_listing) {
  Click("Button1");
  Type("Edit1", L"abc");
  Type("Edit12", L"-7");
  Type(layout::kOutputAreaName, L"kept");
  Click("Button2");
  EXPECT_EQ(FieldTexts(), std::vector<std::wstring>(12, L"1"));
  EXPECT_EQ(OutputText(), L"kept");
}

// Button1 exists but is not a field, and Edit13 does not exist; both lookups must give a null
// handle.
TEST_F(FormCommands, operations_carry_utf8_intact_and_find_only_fields) {
  const FieldRef field = Form().FindField("Edit4");
  ASSERT_NE(field.handle, nullptr);
  Form().SetText(field, "Größe €");
  EXPECT_EQ(TextOf("Edit4"), L"Gr\u00f6\u00dfe \u20ac");
  EXPECT_EQ(Form().GetText(field), "Größe €");
  EXPECT_EQ(Form().FindField("Button1").handle, nullptr);
  EXPECT_EQ(Form().FindField("Edit13").handle, nullptr);
}

using tamvelo::testing::ConversionErrorCase;

class ConversionError : public FormTest,
                        public ::testing::WithParamInterface<ConversionErrorCase> {};

TEST_P(ConversionError, is_reported_in_a_box_and_changes_nothing) {
  const std::wstring text = Widen(GetParam().text);
  Click("Button1");
  Type(GetParam().field, text);
  const std::vector<std::wstring> fields = FieldTexts();

  Click("Button1");

  const std::vector<SeenMessageBox> seen = boxes_.TakeSeen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, L"tamvelo_win32_tests");
  EXPECT_EQ(seen[0].text, Widen(testing::ConversionReport(GetParam().text)));
  EXPECT_TRUE(seen[0].okOnly);
  EXPECT_EQ(FieldTexts(), fields);
  EXPECT_EQ(OutputText(), kAllOnesListing);

  // The program goes on.
  Type(GetParam().field, L"1");
  Click("Button2");
  EXPECT_EQ(FieldTexts(), std::vector<std::wstring>(12, L"1"));
}

INSTANTIATE_TEST_SUITE_P(Fields, ConversionError,
                         ::testing::ValuesIn(tamvelo::testing::ConversionErrorCases()),
                         [](const ::testing::TestParamInfo<ConversionErrorCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace tamvelo::win32::test
