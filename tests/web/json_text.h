#pragma once

#include <cstdio>
#include <ostream>
#include <string_view>

namespace tamvelo::testing {

// `text` (UTF-8) as a JSON string: quotes, backslashes and control characters, NUL among them,
// escaped; everything else as it is.
inline void WriteJsonString(std::ostream& out, std::string_view text) {
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out << escaped;
    } else {
      out << c;
    }
  }
  out << '"';
}

}  // namespace tamvelo::testing
