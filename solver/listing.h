#pragma once

#include <array>
#include <string>
#include <string_view>

#include "solver/equation.h"

namespace tamvelo {

inline constexpr std::string_view kCalculationFailed = "Fehler beim berechnen";

// "II:1x + -1y + 0z = 5"
std::string FormatEquation(std::string_view label, TEquation e);

// "|L = {(1/2/3)}", or the failure line when the system has no one whole solution we can show.
std::string SolveSystem(TEquation e1, TEquation e2, TEquation e3);

// The three equation lines "I", "II", "III", then the result line.
using TListing = std::array<std::string, 4>;
TListing Listing(TEquation e1, TEquation e2, TEquation e3);

}  // namespace tamvelo
