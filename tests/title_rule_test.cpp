// The title rule, with a case mapping of ASCII letters alone: each toolkit's own mapping agrees
// with it there, and shows its letters beyond ASCII in its program's title test.
#include "window/title/title_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace tamvelo {
namespace {

struct TitleCase {
  const char* name;
  const char* path;
  // What ends a folder on the platform the path comes from.
  const char* folderSeparators;
  const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kWindows = "\\/";
constexpr const char* kPosix = "/";

std::string AsciiLowerCase(std::string_view utf8) {
  std::string lower(utf8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

class TitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleRule, follows_the_file_name) {
  EXPECT_EQ(TitleFromFileName(GetParam().path, GetParam().folderSeparators, AsciiLowerCase),
            GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleRule,
    ::testing::Values(
        TitleCase{"program", "C:\\Programme\\Tamvelo\\tamvelo.exe", kWindows, "tamvelo"},
        TitleCase{"renamed_copy", "ReCHNER.EXE", kWindows, "Rechner"},
        TitleCase{"cut_at_the_first_dot", "D:\\a.b\\TAMVELO.alt.exe", kWindows, "Tamvelo"},
        TitleCase{"forward_slashes_on_windows", "Z:/Rechner/MyCalc.EXE", kWindows, "Mycalc"},
        TitleCase{"no_extension", "C:\\bin\\TAMVELO", kWindows, "Tamvelo"},
        TitleCase{"installed_on_linux", "/usr/bin/tamvelo", kPosix, "tamvelo"},
        TitleCase{"backslash_in_a_linux_name", "/opt/Neu\\ER.bin", kPosix, "Neu\\er"},
        TitleCase{"beyond_ascii", "/opt/ÄRGER", kPosix, "Ärger"},
        TitleCase{"first_character_of_three_bytes", "/opt/€URO", kPosix, "€uro"},
        TitleCase{"lower_case_after_the_first", "äRGER.EXE", kWindows, "ärger"},
        TitleCase{"first_character_outside_the_basic_plane", "/opt/\U0001D400BC.x", kPosix,
                  "\U0001D400bc"},
        TitleCase{"started_through_a_link", "./Zahlen", kPosix, "Zahlen"},
        TitleCase{"started_by_name_from_the_path", "ZAHLEN", kPosix, "Zahlen"},
        TitleCase{"lowered_by_the_given_mapping_alone", "/opt/GRÖSSE", kPosix, "GrÖsse"},
        TitleCase{"blanks_kept_beside_a_name", "/srv/ a .html", kPosix, " a "},
        TitleCase{"dot_first", "/opt/.hidden", kPosix, "tamvelo"},
        TitleCase{"dots_only", "/srv/..html", kPosix, "tamvelo"},
        TitleCase{"a_blank_before_the_extension", "/srv/ .html", kPosix, "tamvelo"},
        TitleCase{"blanks_of_every_kind", "C:\\bin\\\t\u00A0\u3000.exe", kWindows, "tamvelo"},
        TitleCase{"blanks_without_an_extension", "/opt/   ", kPosix, "tamvelo"},
        TitleCase{"folder_only", "C:\\bin\\", kWindows, "tamvelo"},
        TitleCase{"empty", "", kPosix, "tamvelo"}),
    [](const ::testing::TestParamInfo<TitleCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tamvelo
