/*
 * Checks how an exception becomes a report and how a report is fitted into a box. ShownReportText
 * shortens a long report to 199 characters at each end around an ellipsis, and breaks runs without
 * a space after kLongestShownRun characters. The ShownReport tests join the lines again, so they
 * compare the shortening and check only the length of the runs; the ShownReportLines tests compare
 * the exact text with its breaks. Lengths are counted in UTF-8 characters, not bytes.
 */
#include "commands/error_report_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands/integer_text.h"
#include "tests/support/case_name.h"

namespace tamvelo {
namespace {

using testing::CaseName;

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// make_exception_ptr stores a copy under the static type, so the tests can also pass things that
// are no std::exception, such as 42.
template <typename Error>
std::string ReportOf(const Error& error) {
  return ErrorReportText(std::make_exception_ptr(error));
}

TEST(ErrorReportText, is_the_message_of_the_error_with_a_full_stop) {
  EXPECT_EQ(ReportOf(EConvertError("1-2")), ConversionMessage("1-2") + ".");
  EXPECT_EQ(ReportOf(std::length_error("Text zu lang")), "Text zu lang.");
  const std::string unknown = std::string(kUnknownErrorMessage) + ".";
  EXPECT_EQ(ReportOf(42), unknown);
  EXPECT_EQ(ReportOf(std::string("kein std::exception")), unknown);
}

// A report and the text its box shows.
struct ReportCase {
  const char* name;
  std::string report;
  std::string shown;
};

void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.name; }

class ShownReport : public ::testing::TestWithParam<ReportCase> {};

// The views point into the caller's text, which must outlive them. The part after the last break
// is added in any case, so an empty text gives one empty line.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.push_back(text);
  return lines;
}

// UTF-8 continuation bytes have the form 10xxxxxx. Counting the other bytes counts characters: the
// three bytes of € add 1.
std::size_t CharactersIn(std::string_view text) {
  std::size_t characters = 0;
  for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return characters;
}

// The reports of this table have no line breaks of their own, so every one shown is a break of a
// long run: joined again, the lines give the report's shortened form.
TEST_P(ShownReport, keeps_a_short_one_whole_and_a_long_one_at_both_ends) {
  const std::string shown = ShownReportText(GetParam().report);
  std::string joined;
  for (const std::string_view line : LinesOf(shown)) {
    for (std::string_view run = line; !run.empty();) {
      // When no space is left, find gives npos, which min turns into the rest of the line. The min
      // two lines down keeps remove_prefix within the view, since going past its end is undefined.
      const std::size_t space = std::min(run.find(' '), run.size());
      EXPECT_LE(CharactersIn(run.substr(0, space)), kLongestShownRun) << line;
      run.remove_prefix(std::min(space + 1, run.size()));
    }
    joined += line;
  }
  EXPECT_EQ(joined, GetParam().shown);
}

const std::string kDesignedReport = ConversionMessage("1-2") + ".";
const std::string kMegabyteReport = ConversionMessage(std::string(1'000'000, '9')) + ".";

// A report that begins with 199 ASCII characters, as shortened: those and its last 199
// characters (UTF-8) around the ellipsis.
std::string AtBothEnds(const std::string& report) {
  // Walks back from the end and stops on the first byte of the 199th character, so the tail cannot
  // begin inside one.
  std::size_t tail = report.size();
  for (std::size_t characters = 0; characters < 199 && tail > 0;) {
    characters += (static_cast<unsigned char>(report[--tail]) & 0xC0) != 0x80;
  }
  return report.substr(0, 199) + "…" + report.substr(tail);
}

// 400 characters stay whole, while 401 become 199 + 1 + 199 = 399. In the mixed row the head is
// 198 a and €, the tail 😀€ and 197 c, so both cuts fall beside characters of several bytes.
INSTANTIATE_TEST_SUITE_P(
    Reports, ShownReport,
    ::testing::Values(
        ReportCase{"designed_message", kDesignedReport, kDesignedReport},
        ReportCase{"empty", "", ""},
        ReportCase{"four_hundred_characters_stay_whole", Repeated("ü", 400), Repeated("ü", 400)},
        ReportCase{"one_more_is_shortened", Repeated("7", 401),
                   Repeated("7", 199) + "…" + Repeated("7", 199)},
        ReportCase{"two_byte_characters_stay_whole", Repeated("ä", 1000),
                   Repeated("ä", 199) + "…" + Repeated("ä", 199)},
        ReportCase{"four_byte_characters_stay_whole", Repeated("😀", 1000),
                   Repeated("😀", 199) + "…" + Repeated("😀", 199)},
        ReportCase{"characters_of_mixed_length_at_the_cuts",
                   Repeated("a", 198) + "€😀" + Repeated("b", 500) + "😀€" + Repeated("c", 197),
                   Repeated("a", 198) + "€…😀€" + Repeated("c", 197)},
        ReportCase{"megabyte_of_digits_keeps_the_message_end", kMegabyteReport,
                   AtBothEnds(kMegabyteReport)}),
    CaseName{});

class ShownReportLines : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ShownReportLines, break_only_runs_without_a_space_that_are_too_long) {
  EXPECT_EQ(ShownReportText(GetParam().report), GetParam().shown);
}

// The round brackets matter: with braces the two values would be taken as a list of two
// characters, not as a count and a character.
const std::string kFullRun(kLongestShownRun, '5');

// A break is put in only when another character follows a full run, so a run of exactly the
// longest length gets none. The last row ties that length to 48: 100 digits split into 48 + 48 +
// 4, and the words after them stay on the third line.
INSTANTIATE_TEST_SUITE_P(
    Runs, ShownReportLines,
    ::testing::Values(
        ReportCase{"run_of_the_longest_length_stays", kFullRun, kFullRun},
        ReportCase{"one_more_character_starts_a_line", kFullRun + "6", kFullRun + "\n6"},
        ReportCase{"every_full_run_starts_a_line", kFullRun + kFullRun + kFullRun + "7",
                   kFullRun + "\n" + kFullRun + "\n" + kFullRun + "\n7"},
        ReportCase{"a_space_starts_a_new_run", kFullRun + " " + kFullRun + "8",
                   kFullRun + " " + kFullRun + "\n8"},
        ReportCase{"a_line_break_starts_a_new_run", kFullRun + "\n" + kFullRun,
                   kFullRun + "\n" + kFullRun},
        ReportCase{"characters_not_bytes_are_counted", Repeated("ö", kLongestShownRun) + "😀",
                   Repeated("ö", kLongestShownRun) + "\n😀"},
        ReportCase{"words_after_a_long_run_stay_whole", Repeated("1", 100) + " und der Rest",
                   Repeated("1", 48) + "\n" + Repeated("1", 48) + "\n" + Repeated("1", 4) +
                       " und der Rest"}),
    CaseName{});

}  // namespace
}  // namespace tamvelo
