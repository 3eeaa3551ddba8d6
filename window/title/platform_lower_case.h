#pragma once

#include <string>
#include <string_view>

namespace tamvelo {

// UTF-8 text in lower case by the mapping of the platform the program runs on; each backend
// defines it with its toolkit's own mapping. Windows and Qt map letters beyond ASCII differently
// in places, and a title must read as the platform would have written it.
std::string PlatformLowerCase(std::string_view utf8);

}  // namespace tamvelo
