#pragma once

#include <cstdint>

namespace tamvelo {

// X·x + Y·y + Z·z = Rhs.
struct TEquation {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Z = 0;
  std::int32_t Rhs = 0;

  friend constexpr bool operator==(const TEquation&, const TEquation&) = default;
};

// The three steps below wrap on overflow; the wrapped values are part of their results.
TEquation SubtractEquation(TEquation a, TEquation b);

// Scales each equation by the other's x coefficient and subtracts so that the result's Y is the
// larger scaled y term minus the smaller one.
TEquation EliminateX(TEquation a, TEquation b);

// For two equations without x: scales by the other's y coefficient and subtracts so that the
// result's Z is the larger scaled z term minus the smaller one. Only Z and Rhs are meaningful.
TEquation EliminateY(TEquation p, TEquation q);

}  // namespace tamvelo
