/*
 * Appends a 32-bit integer to a string as decimal text through a stack buffer, keeping what the
 * string already holds.
 */
#include "solver/decimal_text.h"

#include <array>
#include <charconv>

namespace tamvelo {

void AppendDecimalText(std::string& out, std::int32_t value) {
  std::array<char, 12> digits{};  // "-2147483648" is the longest
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), end);
}

}  // namespace tamvelo
