#include "commands/error_report_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "commands/integer_text.h"

namespace tamvelo {
namespace {

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

template <typename Error>
std::string ReportOf(const Error& error) {
  return ErrorReportText(std::make_exception_ptr(error));
}

TEST(ErrorReportText, is_the_message_of_the_error_with_a_full_stop) {
  EXPECT_EQ(ReportOf(EConvertError("1-2")), "'1-2' ist kein gültiger Integerwert.");
  EXPECT_EQ(ReportOf(std::length_error("Text zu lang")), "Text zu lang.");
  EXPECT_EQ(ReportOf(42), "Unbekannter Fehler.");
  EXPECT_EQ(ReportOf(std::string("kein std::exception")), "Unbekannter Fehler.");
}

struct ShownCase {
  const char* name;
  std::string report;
  std::string shown;
};

void PrintTo(const ShownCase& row, std::ostream* out) { *out << row.name; }

class ShownReport : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownReport, keeps_a_short_one_whole_and_a_long_one_at_both_ends) {
  EXPECT_EQ(ShownReportText(GetParam().report), GetParam().shown);
}

const std::string kMegabyteOfDigits(1'000'000, '9');

INSTANTIATE_TEST_SUITE_P(
    Reports, ShownReport,
    ::testing::Values(
        ShownCase{"designed_message", "'1-2' ist kein gültiger Integerwert.",
                  "'1-2' ist kein gültiger Integerwert."},
        ShownCase{"empty", "", ""},
        ShownCase{"four_hundred_characters_stay_whole", Repeated("ü", 400), Repeated("ü", 400)},
        ShownCase{"one_more_is_shortened", Repeated("7", 401),
                  Repeated("7", 199) + "…" + Repeated("7", 199)},
        ShownCase{"two_byte_characters_stay_whole", Repeated("ä", 1000),
                  Repeated("ä", 199) + "…" + Repeated("ä", 199)},
        ShownCase{"four_byte_characters_stay_whole", Repeated("😀", 1000),
                  Repeated("😀", 199) + "…" + Repeated("😀", 199)},
        ShownCase{"characters_of_mixed_length_at_the_cuts",
                  Repeated("a", 198) + "€😀" + Repeated("b", 500) + "😀€" + Repeated("c", 197),
                  Repeated("a", 198) + "€…😀€" + Repeated("c", 197)},
        ShownCase{"megabyte_of_digits_keeps_the_message_end",
                  "'" + kMegabyteOfDigits + "' ist kein gültiger Integerwert.",
                  Repeated("'", 1) + Repeated("9", 198) + "…" + Repeated("9", 167) +
                      "' ist kein gültiger Integerwert."}),
    [](const ::testing::TestParamInfo<ShownCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tamvelo
