// Writes the cases every front end must handle alike (tests/paste_cases.h,
// tests/conversion_error_cases.h) as JSON for the page tests, so that a row added there reaches
// the page as it reaches both windows.
#include <cstdio>
#include <iostream>
#include <string_view>

#include "tests/conversion_error_cases.h"
#include "tests/paste_cases.h"

namespace {

// A JSON string of UTF-8 `text`: quotes, backslashes and control characters, NUL among them,
// escaped; everything else as it is.
void Quoted(std::string_view text) {
  std::cout << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      std::cout << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      std::cout << escaped;
    } else {
      std::cout << c;
    }
  }
  std::cout << '"';
}

}  // namespace

int main() {
  std::cout << "{\"pastes\":[";
  const char* separator = "";
  for (const tamvelo::testing::PasteCase& row : tamvelo::testing::PasteCases()) {
    std::cout << separator << "{\"name\":";
    Quoted(row.name);
    std::cout << ",\"pasted\":";
    Quoted(row.pasted);
    std::cout << ",\"kept\":";
    Quoted(row.kept);
    std::cout << '}';
    separator = ",";
  }
  std::cout << "],\"conversionErrors\":[";
  separator = "";
  for (const tamvelo::testing::ConversionErrorCase& row :
       tamvelo::testing::ConversionErrorCases()) {
    std::cout << separator << "{\"name\":";
    Quoted(row.name);
    std::cout << ",\"field\":";
    Quoted(row.field);
    std::cout << ",\"text\":";
    Quoted(row.text);
    std::cout << '}';
    separator = ",";
  }
  std::cout << "]}\n";
}
