#pragma once

#include <cstdint>
#include <optional>

#include "solver/equation.h"

namespace tamvelo {

struct TSolution {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Z = 0;

  friend constexpr bool operator==(const TSolution&, const TSolution&) = default;
};

// The fixed elimination sequence with truncating whole-number back-substitution, wrapping like the
// elimination steps. No value when one of its divisions fails.
std::optional<TSolution> BackSubstitute(TEquation e1, TEquation e2, TEquation e3);

// True when the system has exactly one solution and it is `s`, decided in exact arithmetic.
bool IsUniqueSolution(TEquation e1, TEquation e2, TEquation e3, TSolution s);

// The back-substitution's triple, kept only when it really is the system's one solution: the
// sequence drops remainders and wraps, so on its own it can end in a triple that solves nothing.
std::optional<TSolution> SolveExactly(TEquation e1, TEquation e2, TEquation e3);

}  // namespace tamvelo
