/*
 * Checks a filter on characters, the conversion to a 32-bit number and the message of its failure.
 * IsIntegerText looks only at which characters occur, while StrToInt decides whether they form a
 * number in range and throws EConvertError if not. Texts such as -- or 1-2 pass the first and fail
 * the second, so acceptance by the filter does not promise a value.
 */
#include "commands/integer_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace tamvelo {
namespace {

using testing::CaseName;

TEST(IsIntegerText, accepts_only_digits_and_minus_signs) {
  for (const char* text : {"0", "7", "-", "--", "1-2", "-0", "007", "99999999999999999999"}) {
    EXPECT_TRUE(IsIntegerText(text)) << text;
  }
  // One literal is split before its 5 because a hex escape takes in every hex digit that follows
  // it.
  for (const char* text :
       {"", " ", " 7", "7 ", "+7", "2.5", "1,5", "abc", "1e3", "\t1", "1\n", "\xC3\xBC",
        "\xE2\x88\x92"
        "5",
        "\xEF\xBC\x95"}) {
    EXPECT_FALSE(IsIntegerText(text)) << text;
  }
  // The NUL stands in the middle, so the string needs its length of 3 spelled out. The literal is
  // split because \02 would be read as a single character.
  EXPECT_FALSE(
      IsIntegerText(std::string("1\0"
                                "2",
                                3)));
}

struct ValueCase {
  const char* name;
  const char* text;
  std::int32_t value;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class StrToIntValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StrToIntValue, converts) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

// The smallest value is written as a subtraction because 2147483648 on its own does not fit a
// 32-bit int. Leading zeros do not count towards the range: 0002147483647 has 13 characters and
// still converts.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToIntValue,
    ::testing::Values(ValueCase{"zero", "0", 0}, ValueCase{"minus_zero", "-0", 0},
                      ValueCase{"one_digit", "7", 7}, ValueCase{"leading_zeros", "007", 7},
                      ValueCase{"negative", "-12", -12},
                      ValueCase{"negative_with_leading_zeros", "-0000012", -12},
                      ValueCase{"largest", "2147483647", 2147483647},
                      ValueCase{"smallest", "-2147483648", -2147483647 - 1},
                      ValueCase{"largest_with_leading_zeros", "0002147483647", 2147483647}),
    CaseName{});

struct ErrorCase {
  const char* name;
  const char* text;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class StrToIntError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(StrToIntError, raises_the_conversion_error_with_the_text) {
  const std::string text = GetParam().text;
  try {
    StrToInt(text);
    FAIL() << "no conversion error for " << text;
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), ConversionMessage(text));
  }
}

// The two rows named just above and just below lie one step outside the range. The last row is
// 2^64 + 1, which arithmetic wrapping at 64 bits would turn into a valid-looking 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToIntError,
    ::testing::Values(ErrorCase{"empty", ""}, ErrorCase{"lone_minus", "-"},
                      ErrorCase{"two_minus_signs", "--"},
                      ErrorCase{"two_minus_signs_before_digits", "--3"},
                      ErrorCase{"minus_inside", "1-2"}, ErrorCase{"minus_after_digits", "5-"},
                      ErrorCase{"minus_on_both_sides", "-1-"},
                      ErrorCase{"just_above_the_range", "2147483648"},
                      ErrorCase{"just_below_the_range", "-2147483649"},
                      ErrorCase{"far_beyond_64_bits", "99999999999999999999999"},
                      ErrorCase{"wraps_64_bits_to_one", "18446744073709551617"}),
    CaseName{});

// 1 << 20 makes 1,048,576 zeros. Only the value is asserted, so a conversion that went over the
// text again and again would show up as a long running time, not as a failed check.
TEST(StrToInt, reads_a_megabyte_of_leading_zeros_in_one_pass) {
  EXPECT_EQ(StrToInt(std::string(1 << 20, '0') + "42"), 42);
  EXPECT_EQ(StrToInt("-" + std::string(1 << 20, '0') + "42"), -42);
}

TEST(StrToInt, rejects_a_megabyte_of_digits_with_the_whole_text) {
  const std::string text(1 << 20, '9');
  try {
    StrToInt(text);
    FAIL();
  } catch (const EConvertError& e) {
    // Compared without printing: a failure would dump a megabyte.
    EXPECT_TRUE(std::string(e.what()) == ConversionMessage(text));
  }
}

// The text %s shows that an inserted text is not itself searched for the placeholder. The expected
// message is built by cutting out the two characters at the placeholder's position, hence at + 2.
TEST(ConversionMessage, puts_the_text_where_the_message_holds_its_placeholder) {
  for (const std::string& text :
       std::vector<std::string>{"", "1-2", "%s", std::string(1 << 20, '9')}) {
    const std::size_t at = kConversionMessage.find("%s");
    const std::string expected = std::string(kConversionMessage.substr(0, at)) + text +
                                 std::string(kConversionMessage.substr(at + 2));
    EXPECT_TRUE(ConversionMessage(text) == expected) << text.substr(0, 10);
  }
}

}  // namespace
}  // namespace tamvelo
