#include "commands/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tamvelo {
namespace {

TEST(IsIntegerText, accepts_only_digits_and_minus_signs) {
  for (const char* text : {"0", "7", "-", "--", "1-2", "-0", "007", "99999999999999999999"}) {
    EXPECT_TRUE(IsIntegerText(text)) << text;
  }
  for (const char* text :
       {"", " ", " 7", "7 ", "+7", "2.5", "1,5", "abc", "1e3", "\t1", "1\n", "\xC3\xBC",
        "\xE2\x88\x92"
        "5",
        "\xEF\xBC\x95"}) {
    EXPECT_FALSE(IsIntegerText(text)) << text;
  }
  EXPECT_FALSE(
      IsIntegerText(std::string("1\0"
                                "2",
                                3)));
}

struct ValueCase {
  const char* text;
  std::int32_t value;
};

class StrToIntValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StrToIntValue, converts) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Cases, StrToIntValue,
                         ::testing::Values(ValueCase{"0", 0}, ValueCase{"-0", 0}, ValueCase{"7", 7},
                                           ValueCase{"007", 7}, ValueCase{"-12", -12},
                                           ValueCase{"-0000012", -12},
                                           ValueCase{"2147483647", 2147483647},
                                           ValueCase{"-2147483648", -2147483647 - 1},
                                           ValueCase{"0002147483647", 2147483647}));

class StrToIntError : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntError, raises_the_conversion_error_with_the_text) {
  const std::string text = GetParam();
  try {
    StrToInt(text);
    FAIL() << "no conversion error for " << text;
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "'" + text + "' ist kein g\xC3\xBCltiger Integerwert");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToIntError,
                         ::testing::Values("", "-", "--", "--3", "1-2", "5-", "-1-", "2147483648",
                                           "-2147483649", "99999999999999999999999",
                                           "18446744073709551617"));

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
    EXPECT_EQ(std::string(e.what()).size(),
              text.size() + std::string("'' ist kein g\xC3\xBCltiger Integerwert").size());
  }
}

}  // namespace
}  // namespace tamvelo
