/*
 * Clicks the two buttons on an in-memory window and checks its output lines, its field texts and
 * the order in which fields were looked up. Button1Click reads twelve fields, lists three
 * equations and adds a result line; a text that cannot be converted surfaces as EConvertError and
 * must change neither fields nor output. Button2Click must change the fields alone. Tests that
 * care about the last click only clear the recorded lookups before it.
 */
#include "commands/calculator_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "commands/integer_text.h"
#include "solver/listing.h"
#include "tests/conversion_error_cases.h"
#include "tests/support/case_name.h"
#include "tests/support/memory_window.h"

namespace tamvelo {
namespace {

using testing::CaseName;
using testing::ConversionErrorCase;
using testing::MemoryWindow;
using Lines = std::vector<std::string>;

// Four fields for each equation, in the order x, y, z, right side: Edit6, Edit5, Edit4 and Edit11
// make up equation II.
const Lines kReadingOrder{"Edit1", "Edit2",  "Edit3", "Edit10", "Edit6", "Edit5",
                          "Edit4", "Edit11", "Edit9", "Edit8",  "Edit7", "Edit12"};

const Lines kAllOnes{"I:1x + 1y + 1z = 1", "II:1x + 1y + 1z = 1", "III:1x + 1y + 1z = 1",
                     std::string(kCalculationFailed)};

TEST(Calculate, lists_the_all_ones_system_as_unsolvable) {
  MemoryWindow window;
  Button1Click(window);
  EXPECT_EQ(window.output, kAllOnes);
}

// The solution (1, 2, 3) gives 1 + 2 + 3 = 6, 1 + 4 + 9 = 14 and 2 + 2 + 3 = 7. Equation II has
// three different coefficients, so reading Edit4 and Edit6 the wrong way round would list 3x + 2y
// + 1z.
TEST(Calculate, maps_the_fields_onto_the_equations_by_number) {
  MemoryWindow window;
  window.FillOneTwoThreeExample();
  Button1Click(window);
  EXPECT_EQ(window.output, (Lines{"I:1x + 1y + 1z = 6", "II:1x + 2y + 3z = 14",
                                  "III:2x + 1y + 1z = 7", ResultLine(TSolution{1, 2, 3})}));
}

TEST(Calculate, reads_the_fields_in_equation_order) {
  MemoryWindow window;
  Button1Click(window);
  EXPECT_EQ(window.lookups, kReadingOrder);
}

// The first eight texts in reading order are empty or contain something other than digits and
// minus signs, so they count as 1. The last four convert: -0 gives 0, 007 gives 7, and both ends
// of the 32-bit range come through unchanged.
TEST(Calculate, counts_texts_that_are_not_numbers_as_one_and_leaves_them_alone) {
  MemoryWindow window;
  window.Fill({{1, ""},
               {2, " 7"},
               {3, "+7"},
               {10, "abc"},
               {6, "\xC3\xA4"},
               {5, "7 "},
               {4, "\t"},
               {11, "2.5"},
               {9, "-0"},
               {8, "007"},
               {7, "-2147483648"},
               {12, "2147483647"}});
  const auto before = window.fields;
  Button1Click(window);
  EXPECT_EQ(window.output[0], "I:1x + 1y + 1z = 1");
  EXPECT_EQ(window.output[1], "II:1x + 1y + 1z = 1");
  EXPECT_EQ(window.output[2], "III:0x + 7y + -2147483648z = 2147483647");
  EXPECT_EQ(window.fields, before);
}

TEST(Calculate, twice_gives_the_same_four_lines) {
  MemoryWindow window;
  Button1Click(window);
  Button1Click(window);
  EXPECT_EQ(window.output, kAllOnes);
}

class CalculateConversionError : public ::testing::TestWithParam<ConversionErrorCase> {};

// The first click provides a listing that can be kept; clearing lookups after it leaves just those
// of the failing click.
TEST_P(CalculateConversionError, stops_at_the_field_and_keeps_the_previous_listing) {
  const auto& c = GetParam();
  MemoryWindow window;
  Button1Click(window);
  window.lookups.clear();
  window.fields[c.field] = c.text;
  const auto before = window.fields;

  try {
    Button1Click(window);
    FAIL() << "no conversion error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), ConversionMessage(c.text));
  }
  EXPECT_EQ(window.output, kAllOnes);
  EXPECT_EQ(window.fields, before);
  // Reading stops at the field: the fields before it in the reading order, and it.
  const auto stop = std::find(kReadingOrder.begin(), kReadingOrder.end(), c.field);
  // Guards stop + 1, which would run past the end for a field missing from the list. For Edit4,
  // the seventh, the expected lookups are the first seven names.
  ASSERT_NE(stop, kReadingOrder.end());
  EXPECT_EQ(window.lookups, Lines(kReadingOrder.begin(), stop + 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculateConversionError,
                         ::testing::ValuesIn(testing::ConversionErrorCases()), CaseName{});

TEST(Calculate, conversion_error_on_a_fresh_window_leaves_the_output_empty) {
  MemoryWindow window;
  window.Fill({{7, "5-"}});
  EXPECT_THROW(Button1Click(window), EConvertError);
  EXPECT_TRUE(window.output.empty());
}

TEST(Reset, puts_one_into_every_field_in_order_and_keeps_the_listing) {
  MemoryWindow window;
  window.FillOneTwoThreeExample();
  window.Fill({{7, "abc"}});
  Button1Click(window);
  const Lines listing = window.output;
  window.lookups.clear();

  Button2Click(window);

  for (const auto& [name, text] : window.fields) EXPECT_EQ(text, "1") << name;
  EXPECT_EQ(window.output, listing);
  EXPECT_EQ(window.lookups, (Lines{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                   "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}));
}

}  // namespace
}  // namespace tamvelo
