#pragma once

#include <string_view>

namespace tamvelo {

// A field holds one line, so a paste into it keeps the pasted text up to its first line break (CR
// or LF), as the designed platform's single-line fields do. Typed or set texts are not cut.
template <typename Char>
std::basic_string_view<Char> FirstLine(std::basic_string_view<Char> pasted) {
  constexpr Char kLineBreaks[] = {Char('\r'), Char('\n'), Char('\0')};
  return pasted.substr(0, pasted.find_first_of(kLineBreaks));
}

}  // namespace tamvelo
