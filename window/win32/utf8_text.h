#pragma once

#include <string>
#include <string_view>

// The commands speak UTF-8; Windows speaks UTF-16. These convert at the edge between them.
namespace tamvelo::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tamvelo::win32
