// The title rule with the case mapping of the platform the test runs on: Qt's on Linux, that of
// Windows under Wine.
#include "window/title/application_title.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tamvelo {
namespace {

// One row: path and folderSeparators go to ApplicationTitle, title is what must come back, and
// name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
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

class ApplicationTitleFrom : public ::testing::TestWithParam<TitleCase> {};

// The rows fix the order of the steps: the folder goes first, then everything from the first dot
// on. In D:\a.b\TAMVELO.alt.exe the dot in a.b therefore does not count; TAMVELO is left, and
// lowering all but its first character gives Tamvelo.
TEST_P(ApplicationTitleFrom, follows_the_file_name) {
  EXPECT_EQ(ApplicationTitle(GetParam().path, GetParam().folderSeparators), GetParam().title);
}

// The first character is kept as a whole, not as a byte or a UTF-16 unit, so the three bytes of €
// stay together. A name that starts with a dot, or a path that ends in a separator, leaves an
// empty title.
INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleFrom,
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
        TitleCase{"dot_first", "/opt/.hidden", kPosix, ""},
        TitleCase{"folder_only", "C:\\bin\\", kWindows, ""}),
    [](const ::testing::TestParamInfo<TitleCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tamvelo
