#pragma once

#include <string>
#include <string_view>

namespace tamvelo {

// The title of the page's message boxes: the title rule applied to the page's file name, which
// plays the part of the program's file name; an address that names no file counts as
// "tamvelo.html". `pathname` is the address's path, as the browser writes it (percent-encoded).
std::string PageTitle(std::string_view pathname);

}  // namespace tamvelo
