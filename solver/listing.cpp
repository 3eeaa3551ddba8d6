/*
 * Turns three equations into the four lines of the output: the equations as given, then the
 * solver's answer as a solution line or the failure line. Coefficients of 0 and 1 are written out
 * too, and the separators are fixed text, so a negative coefficient shows its minus sign after the
 * plus.
 */
#include "solver/listing.h"

#include "solver/decimal_text.h"

namespace tamvelo {

std::string FormatEquation(std::string_view label, TEquation e) {
  std::string line;
  line.reserve(label.size() + 64);
  line.append(label).append(":");
  AppendDecimalText(line, e.X);
  line.append("x + ");
  AppendDecimalText(line, e.Y);
  line.append("y + ");
  AppendDecimalText(line, e.Z);
  line.append("z = ");
  AppendDecimalText(line, e.Rhs);
  return line;
}

std::string ResultLine(const std::optional<TSolution>& s) {
  if (!s) return std::string(kCalculationFailed);
  std::string line;
  line.reserve(48);
  line.append("|L = {(");
  AppendDecimalText(line, s->X);
  line.append("/");
  AppendDecimalText(line, s->Y);
  line.append("/");
  AppendDecimalText(line, s->Z);
  line.append(")}");
  return line;
}

std::string SolveSystem(TEquation e1, TEquation e2, TEquation e3) {
  return ResultLine(SolveExactly(e1, e2, e3));
}

TListing Listing(TEquation e1, TEquation e2, TEquation e3) {
  return {FormatEquation("I", e1), FormatEquation("II", e2), FormatEquation("III", e3),
          SolveSystem(e1, e2, e3)};
}

}  // namespace tamvelo
