#include "commands/integer_text.h"

#include <cstddef>
#include <limits>

namespace tamvelo {

namespace {

constexpr std::string_view kPlaceholder = "%s";
constexpr std::size_t kTextAt = kConversionMessage.find(kPlaceholder);
static_assert(kTextAt != std::string_view::npos);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Sized once: the text may be a pasted megabyte.
std::string ConversionMessage(std::string_view text) {
  std::string message;
  message.reserve(kConversionMessage.size() - kPlaceholder.size() + text.size());
  message.append(kConversionMessage.substr(0, kTextAt))
      .append(text)
      .append(kConversionMessage.substr(kTextAt + kPlaceholder.size()));
  return message;
}

EConvertError::EConvertError(std::string_view text) : std::runtime_error(ConversionMessage(text)) {}

bool IsIntegerText(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c != '-' && !IsDigit(c)) return false;
  }
  return true;
}

std::int32_t StrToInt(std::string_view text) {
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  if (digits.empty()) throw EConvertError(text);

  // Accumulate the magnitude in 64 bits and stop as soon as it leaves the range, so a pasted
  // megabyte of digits costs one pass and never overflows.
  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<std::int32_t>::max()};
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) throw EConvertError(text);
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > limit) throw EConvertError(text);
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace tamvelo
