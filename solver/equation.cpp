#include "solver/equation.h"

#include "solver/wrapping_arithmetic.h"

namespace tamvelo {

namespace {

TEquation Scale(TEquation e, std::int32_t factor) {
  return {WrapMul(e.X, factor), WrapMul(e.Y, factor), WrapMul(e.Z, factor), WrapMul(e.Rhs, factor)};
}

}  // namespace

TEquation SubtractEquation(TEquation a, TEquation b) {
  return {WrapSub(a.X, b.X), WrapSub(a.Y, b.Y), WrapSub(a.Z, b.Z), WrapSub(a.Rhs, b.Rhs)};
}

TEquation EliminateX(TEquation a, TEquation b) {
  const TEquation u = Scale(a, b.X);
  const TEquation v = Scale(b, a.X);
  return u.Y < v.Y ? SubtractEquation(v, u) : SubtractEquation(u, v);
}

TEquation EliminateY(TEquation p, TEquation q) {
  // X is never read by callers; leaving it 0 keeps the record a clean "no x, no y" equation.
  const TEquation u{0, WrapMul(p.Y, q.Y), WrapMul(p.Z, q.Y), WrapMul(p.Rhs, q.Y)};
  const TEquation v{0, WrapMul(q.Y, p.Y), WrapMul(q.Z, p.Y), WrapMul(q.Rhs, p.Y)};
  return u.Z < v.Z ? SubtractEquation(v, u) : SubtractEquation(u, v);
}

}  // namespace tamvelo
