#pragma once

#include <string>
#include <string_view>

namespace tamvelo {

// UTF-8 text in lower case by the mapping of the platform the program runs on; each backend
// defines it with its toolkit's own mapping.
std::string PlatformLowerCase(std::string_view utf8);

}  // namespace tamvelo
