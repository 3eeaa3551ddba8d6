// Writes the cases every front end must handle alike (tests/paste_cases.h,
// tests/conversion_error_cases.h) as JSON for the page tests, so that a row added there reaches
// the page as it reaches both windows.
#include <iostream>
#include <string_view>

#include "tests/conversion_error_cases.h"
#include "tests/paste_cases.h"
#include "tests/web/json_text.h"

namespace {

void Quoted(std::string_view text) { tamvelo::testing::WriteJsonString(std::cout, text); }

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
