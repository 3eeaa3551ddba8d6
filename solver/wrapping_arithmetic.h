#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace tamvelo {

// The solver's arithmetic is 32-bit two's complement that wraps on overflow. Signed overflow is
// undefined in C++, so every operation goes through unsigned arithmetic and back; the conversion
// back to signed is modular since C++20.
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Truncating division; no value when the divisor is 0 or the quotient does not fit (min / -1).
constexpr std::optional<std::int32_t> CheckedDivide(std::int32_t dividend, std::int32_t divisor) {
  if (divisor == 0 || (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1)) {
    return std::nullopt;
  }
  return dividend / divisor;
}

}  // namespace tamvelo
