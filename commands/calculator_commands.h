#pragma once

#include <array>
#include <string_view>

#include "commands/window_operations.h"

namespace tamvelo {

// The coefficient fields the two commands read and reset: field N is "EditN", kFieldNames[N - 1],
// spelled out so that a look-up builds no string.
inline constexpr std::array<std::string_view, 12> kFieldNames{
    "Edit1", "Edit2", "Edit3", "Edit4",  "Edit5",  "Edit6",
    "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"};

// Calculate: reads the twelve fields and replaces the output with the four-line listing. A text
// that is not made of digits and minus signs reads as 1; a text of that kind that still is no
// 32-bit integer raises EConvertError, which leaves the command before the output is touched.
// Reading never changes a field.
void Button1Click(WindowOperations& window);

// Reset: puts "1" into every coefficient field and leaves the output alone.
void Button2Click(WindowOperations& window);

}  // namespace tamvelo
