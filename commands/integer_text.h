#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamvelo {

// Raised for a text that looks like a number but is not a 32-bit integer.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(std::string_view text);
};

// Not empty, and made only of "-0123456789" (a minus sign anywhere, any number of times).
bool IsIntegerText(std::string_view text);

// An optional single leading "-", then one or more decimal digits (leading zeros allowed), with a
// value in the 32-bit range. Anything else raises EConvertError carrying the text.
std::int32_t StrToInt(std::string_view text);

}  // namespace tamvelo
