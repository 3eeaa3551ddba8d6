#pragma once

#include <string>

namespace tamvelo {

// The title of the page's message boxes: the title rule applied to the page's file name, which
// plays the part of the program's file name; an address that names no file gives the rule's
// fallback.
std::string ErrorBoxTitle();

}  // namespace tamvelo
