#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamvelo {

// The conversion error's message, "%s" standing for the text that did not convert.
inline constexpr std::string_view kConversionMessage = "'%s' ist kein gültiger Integerwert";

// kConversionMessage with `text` in place of "%s".
std::string ConversionMessage(std::string_view text);

// Raised for a text that looks like a number but is not a 32-bit integer; carries
// ConversionMessage(text).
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
