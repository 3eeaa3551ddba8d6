// Writes the cases every front end must handle alike (tests/paste_cases.h,
// tests/conversion_error_cases.h) and the texts they show, as the program makes them, as JSON for
// the tests that are not C++ (the page's, the accessibility bus's, the screen reader's), so that a
// row added or a text reworded reaches them as it reaches the C++ tests.
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/calculator_commands.h"
#include "commands/error_report_text.h"
#include "solver/listing.h"
#include "tests/conversion_error_cases.h"
#include "tests/paste_cases.h"
#include "tests/support/memory_window.h"
#include "tests/web/json_text.h"
#include "window/layout/form_layout.h"
#include "window/title/title_rule.h"

namespace {

using namespace tamvelo::testing;

// What Calculate lists for the window's fields.
std::vector<std::string> ListingOf(MemoryWindow& window) {
  tamvelo::Button1Click(window);
  return window.output;
}

void WriteText(std::ostream& out, const std::string& line) { WriteJsonString(out, line); }

}  // namespace

int main() {
  // The report of any text: what stands before and after the text in it.
  const std::string marked = ConversionReport("\x01");
  const std::size_t at = marked.find('\x01');
  MemoryWindow allOnes;
  MemoryWindow oneTwoThree;
  oneTwoThree.FillOneTwoThreeExample();
  {
    JsonObject cases(std::cout);
    cases.Array("pastes", PasteCases(), [](std::ostream& out, const PasteCase& row) {
      JsonObject(out).Text("name", row.name).Text("pasted", row.pasted).Text("kept", row.kept);
    });
    cases.Array("conversionErrors", ConversionErrorCases(),
                [](std::ostream& out, const ConversionErrorCase& row) {
                  JsonObject(out)
                      .Text("name", row.name)
                      .Text("field", row.field)
                      .Text("text", row.text)
                      .Text("report", ConversionReport(row.text));
                });
    cases.Array("controls", tamvelo::layout::kControls,
                [](std::ostream& out, const tamvelo::layout::Control& control) {
                  JsonObject(out)
                      .Text("name", control.name)
                      .Text("text", control.text)
                      .Text("accessibleName", control.accessibleName);
                });
    cases.Text("formCaption", tamvelo::layout::kForm1.caption);
    cases.Text("programTitle", tamvelo::kFallbackTitle);
    cases.Text("failureLine", tamvelo::kCalculationFailed);
    cases.Text("reportBefore", marked.substr(0, at)).Text("reportAfter", marked.substr(at + 1));
    cases.Number("longestShownReport", static_cast<int>(tamvelo::kLongestShownReport));
    cases.Number("longestShownRun", static_cast<int>(tamvelo::kLongestShownRun));
    cases.Array(
        "oneTwoThree", tamvelo::kFieldNames,
        [&oneTwoThree](std::ostream& out, std::string_view name) {
          JsonObject(out).Text("field", name).Text("text", oneTwoThree.fields.find(name)->second);
        });
    cases.Array("allOnesListing", ListingOf(allOnes), WriteText);
    cases.Array("oneTwoThreeListing", ListingOf(oneTwoThree), WriteText);
  }
  std::cout << '\n';
}
