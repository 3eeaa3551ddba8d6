/*
 * Runs FirstLine over the shared pastes as UTF-8 and over a few literals as UTF-16, expecting both
 * to end at the first carriage return, line feed or NUL.
 */
#include "text/first_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "tests/paste_cases.h"

namespace tamvelo {
namespace {

using testing::PasteCase;

}  // namespace

namespace testing {
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in
// tamvelo::testing like PasteCase, outside the unnamed namespace.
void PrintTo(const PasteCase& row, std::ostream* out) { *out << row.name; }
}  // namespace testing

namespace {

class FirstLineOfPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(FirstLineOfPaste, is_what_a_field_keeps) {
  EXPECT_EQ(FirstLine(std::string_view(GetParam().pasted)), GetParam().kept);
}

// The Windows clipboard hands over UTF-16: its line breaks and NUL end the text alike.
TEST(FirstLineOfPaste, ends_wide_text_at_the_same_characters) {
  EXPECT_EQ(FirstLine(std::u16string_view(u"-7\r\n8")), u"-7");
  EXPECT_EQ(FirstLine(std::u16string_view(u"5\n7")), u"5");
  // The explicit length 6 carries the view past the NUL; without it the view itself would already
  // end there.
  EXPECT_EQ(FirstLine(std::u16string_view(u"12\0 34", 6)), u"12");
  EXPECT_EQ(FirstLine(std::u16string_view(u"Größe")), u"Größe");
}

INSTANTIATE_TEST_SUITE_P(Pastes, FirstLineOfPaste, ::testing::ValuesIn(testing::PasteCases()),
                         [](const ::testing::TestParamInfo<PasteCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace tamvelo
