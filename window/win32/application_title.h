#pragma once

#include <string>
#include <string_view>

namespace tamvelo::win32 {

// The program sets no title of its own, so its title comes from the executable's file name: without
// directory, cut at the first ".", the first character as it is and the rest in lower case
// ("ReCHNER.EXE" gives "Rechner").
std::wstring ApplicationTitle(std::wstring_view executablePath);

// The title of the running program.
std::wstring ApplicationTitle();

}  // namespace tamvelo::win32
