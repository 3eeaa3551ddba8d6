#pragma once

#include <string>

namespace tamvelo::win32 {

// The title of the running program, by the rule of window/title/application_title.h on the
// executable's path, with the case mapping of Windows.
std::wstring ApplicationTitle();

}  // namespace tamvelo::win32
