/*
 * Solves three equations in two stages: a 32-bit elimination proposes a triple, then 128-bit
 * arithmetic accepts or rejects it. SolveExactly joins the two, and a failed division or a failed
 * check both end in no value.
 */
#include "solver/solve.h"

#include "solver/wrapping_arithmetic.h"

namespace tamvelo {

namespace {

// Products of three 32-bit values and sums of several such need 96 bits.
__extension__ typedef __int128 Exact;

bool Holds(TEquation e, TSolution s) {
  return Exact{e.X} * s.X + Exact{e.Y} * s.Y + Exact{e.Z} * s.Z == Exact{e.Rhs};
}

Exact Determinant(TEquation a, TEquation b, TEquation c) {
  const Exact minorX = Exact{b.Y} * c.Z - Exact{b.Z} * c.Y;
  const Exact minorY = Exact{b.X} * c.Z - Exact{b.Z} * c.X;
  const Exact minorZ = Exact{b.X} * c.Y - Exact{b.Y} * c.X;
  return a.X * minorX - a.Y * minorY + a.Z * minorZ;
}

}  // namespace

std::optional<TSolution> BackSubstitute(TEquation e1, TEquation e2, TEquation e3) {
  const TEquation r12 = EliminateX(e1, e2);
  const TEquation r23 = EliminateX(e2, e3);
  const TEquation s = EliminateY(r12, r23);

  // z must come first, as y needs it and x needs both. For 1 1 1 = 6, 1 2 3 = 14, 2 1 1 = 7: r12
  // is y + 2z = 8, r23 is 3y + 5z = 21 and s is z = 3; then y = (21 - 15) / 3 = 2 and x = (6 - 3 -
  // 2) / 1 = 1.
  const auto z = CheckedDivide(s.Rhs, s.Z);
  if (!z) return std::nullopt;
  const auto y = CheckedDivide(WrapSub(r23.Rhs, WrapMul(r23.Z, *z)), r23.Y);
  if (!y) return std::nullopt;
  const auto x =
      CheckedDivide(WrapSub(WrapSub(e1.Rhs, WrapMul(e1.Z, *z)), WrapMul(e1.Y, *y)), e1.X);
  if (!x) return std::nullopt;
  return TSolution{*x, *y, *z};
}

bool IsUniqueSolution(TEquation e1, TEquation e2, TEquation e3, TSolution s) {
  // A zero determinant means no solution or infinitely many, so a triple that fits all three
  // equations is still refused then.
  return Determinant(e1, e2, e3) != 0 && Holds(e1, s) && Holds(e2, s) && Holds(e3, s);
}

std::optional<TSolution> SolveExactly(TEquation e1, TEquation e2, TEquation e3) {
  const auto s = BackSubstitute(e1, e2, e3);
  if (s && IsUniqueSolution(e1, e2, e3, *s)) return s;
  return std::nullopt;
}

}  // namespace tamvelo
