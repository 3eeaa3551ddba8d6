#pragma once

#include <string>

namespace tamvelo::win32 {

// The title of the running program, by the rule of window/title/title_rule.h on the
// executable's path, with the case mapping of Windows.
std::wstring ProgramTitle();

}  // namespace tamvelo::win32
