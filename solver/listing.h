#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "solver/equation.h"
#include "solver/solve.h"

namespace tamvelo {

inline constexpr std::string_view kCalculationFailed = "Fehler beim berechnen";

// "II:1x + -1y + 0z = 5"
std::string FormatEquation(std::string_view label, TEquation e);

// "|L = {(1/2/3)}" for a solution, the failure line for none.
std::string ResultLine(const std::optional<TSolution>& solution);

// The result line of the system: its one whole solution, or the failure line when there is none
// we can show.
std::string SolveSystem(TEquation e1, TEquation e2, TEquation e3);

// The three equation lines "I", "II", "III", then the result line.
using TListing = std::array<std::string, 4>;
TListing Listing(TEquation e1, TEquation e2, TEquation e3);

}  // namespace tamvelo
