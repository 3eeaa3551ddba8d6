/*
 * Checks ApplicationTitle against a table of program paths and expected titles. The rows together
 * ask for the last path component, cut at its first dot, its first character kept as it is and the
 * rest in lower case.
 */
#include "window/win32/application_title.h"

#include <gtest/gtest.h>

#include <string>

namespace tamvelo::win32 {
namespace {

struct TitleCase {
  const char* name;
  const wchar_t* path;
  const wchar_t* title;
};

class ApplicationTitleFrom : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleFrom, follows_the_file_name) {
  EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

// In D:\a.b\TAMVELO.alt.exe the folder's dot does not count: the name is TAMVELO.alt.exe, the cut
// leaves TAMVELO, and the title is Tamvelo.
INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleFrom,
    ::testing::Values(TitleCase{"program", L"C:\\Programme\\Tamvelo\\tamvelo.exe", L"tamvelo"},
                      TitleCase{"renamed_copy", L"ReCHNER.EXE", L"Rechner"},
                      TitleCase{"cut_at_the_first_dot", L"D:\\a.b\\TAMVELO.alt.exe", L"Tamvelo"},
                      TitleCase{"forward_slashes", L"Z:/Rechner/MyCalc.EXE", L"Mycalc"},
                      TitleCase{"beyond_ascii", L"\u00c4RGER.EXE", L"\u00c4rger"},
                      TitleCase{"lower_case_after_the_first", L"\u00e4RGER.EXE", L"\u00e4rger"},
                      TitleCase{"no_extension", L"C:\\bin\\TAMVELO", L"Tamvelo"}),
    [](const ::testing::TestParamInfo<TitleCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tamvelo::win32
