#include "commands/calculator_commands.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/integer_text.h"
#include "solver/equation.h"
#include "solver/listing.h"

namespace tamvelo {

namespace {

// Field numbers of X, Y, Z, Rhs of the first, second and third equation, in reading order.
constexpr std::array<std::array<int, 4>, 3> kEquationFields{{
    {1, 2, 3, 10},
    {6, 5, 4, 11},
    {9, 8, 7, 12},
}};

// Field number N (1 to 12; others are a programming error) is the field named "EditN".
std::int32_t ReadCoefficient(WindowOperations& window, int fieldNumber) {
  const FieldRef field =
      window.FindField(kFieldNames.at(static_cast<std::size_t>(fieldNumber - 1)));
  const std::string text = window.GetText(field);
  if (!IsIntegerText(text)) return 1;
  return StrToInt(text);
}

TEquation ReadEquation(WindowOperations& window, const std::array<int, 4>& fields) {
  TEquation e;
  e.X = ReadCoefficient(window, fields[0]);
  e.Y = ReadCoefficient(window, fields[1]);
  e.Z = ReadCoefficient(window, fields[2]);
  e.Rhs = ReadCoefficient(window, fields[3]);
  return e;
}

}  // namespace

void Button1Click(WindowOperations& window) {
  const TEquation e1 = ReadEquation(window, kEquationFields[0]);
  const TEquation e2 = ReadEquation(window, kEquationFields[1]);
  const TEquation e3 = ReadEquation(window, kEquationFields[2]);
  const TListing listing = Listing(e1, e2, e3);
  window.EmptyOutput();
  for (const std::string& line : listing) window.AppendOutputLine(line);
}

void Button2Click(WindowOperations& window) {
  for (const std::string_view name : kFieldNames) window.SetText(window.FindField(name), "1");
}

}  // namespace tamvelo
