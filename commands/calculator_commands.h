#pragma once

#include <cstdint>

#include "commands/window_operations.h"

namespace tamvelo {

// Field number N (1 to 12; others are a programming error) is the field named "EditN". A missing
// field and a text that is not made of digits and minus signs both read as 1; a text of that kind
// that still is no 32-bit integer raises EConvertError. Reading never changes the field.
std::int32_t ReadCoefficient(WindowOperations& window, int fieldNumber);

// Calculate: reads the twelve fields and replaces the output with the four-line listing. A
// conversion error leaves the command before the output is touched.
void Button1Click(WindowOperations& window);

// Reset: puts "1" into every coefficient field and leaves the output alone.
void Button2Click(WindowOperations& window);

}  // namespace tamvelo
