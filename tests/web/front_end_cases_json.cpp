// Writes the cases every front end must handle alike (tests/paste_cases.h,
// tests/conversion_error_cases.h) as JSON for the page tests, so that a row added there reaches
// the page as it reaches both windows.
#include <iostream>

#include "tests/conversion_error_cases.h"
#include "tests/paste_cases.h"
#include "tests/web/json_text.h"

int main() {
  using namespace tamvelo::testing;
  {
    JsonObject cases(std::cout);
    cases.Array("pastes", PasteCases(), [](std::ostream& out, const PasteCase& row) {
      JsonObject(out).Text("name", row.name).Text("pasted", row.pasted).Text("kept", row.kept);
    });
    cases.Array(
        "conversionErrors", ConversionErrorCases(),
        [](std::ostream& out, const ConversionErrorCase& row) {
          JsonObject(out).Text("name", row.name).Text("field", row.field).Text("text", row.text);
        });
  }
  std::cout << '\n';
}
