#pragma once

#include <string>
#include <vector>

namespace tamvelo::testing {

// A text pasted into a field whose whole text was selected, and what the field then holds (UTF-8).
struct PasteCase {
  const char* name;
  std::string pasted;
  std::string kept;
};

// The pastes both windows must read alike: a field keeps the first line of what is pasted.
inline std::vector<PasteCase> PasteCases() {
  std::string manyLines;
  for (int line = 0; line < 10'000; ++line) manyLines += std::to_string(42 + line) + "\n";
  return {
      {"number_and_newline", "5\n", "5"},
      {"number_and_crlf", "-7\r\n", "-7"},
      {"lone_carriage_return", "3\r4", "3"},
      {"ten_thousand_lines", manyLines, "42"},
      {"one_line", "12345", "12345"},
      {"spaces_kept", " 4 5 ", " 4 5 "},
      {"empty_first_line", "\n6", ""},
      {"umlauts_and_a_newline", "Größe\n2", "Größe"},
      {"nul_ends_it", std::string("12\0 34", 6), "12"},
  };
}

}  // namespace tamvelo::testing
