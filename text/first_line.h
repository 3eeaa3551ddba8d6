#pragma once

#include <string_view>

namespace tamvelo {

// A field holds one line, so a paste into it keeps the pasted text up to its first line break (CR
// or LF). It also ends at a NUL, where a clipboard's C string ends, so that every window reads the
// same paste alike. Typed or set texts are not cut.
template <typename Char>
std::basic_string_view<Char> FirstLine(std::basic_string_view<Char> pasted) {
  constexpr Char kEnds[] = {Char('\r'), Char('\n'), Char('\0')};
  return pasted.substr(0, pasted.find_first_of(std::basic_string_view<Char>(kEnds, 3)));
}

}  // namespace tamvelo
