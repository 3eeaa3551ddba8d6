#pragma once

#include <cstdint>
#include <string>

namespace tamvelo {

// Shortest signed decimal: "-" for negatives only, no leading zeros, no grouping, any locale.
void AppendDecimalText(std::string& out, std::int32_t value);

}  // namespace tamvelo
