#pragma once

#include "commands/window_operations.h"

namespace tamvelo {

// Calculate: reads the twelve fields and replaces the output with the four-line listing. A missing
// field and a text that is not made of digits and minus signs both read as 1; a text of that kind
// that still is no 32-bit integer raises EConvertError, which leaves the command before the output
// is touched. Reading never changes a field.
void Button1Click(WindowOperations& window);

// Reset: puts "1" into every coefficient field and leaves the output alone.
void Button2Click(WindowOperations& window);

}  // namespace tamvelo
