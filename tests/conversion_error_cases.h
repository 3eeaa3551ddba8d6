#pragma once

#include <exception>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/error_report_text.h"
#include "commands/integer_text.h"

namespace tamvelo::testing {

// A field whose text is no integer, so that Calculate stops there with the conversion error.
struct ConversionErrorCase {
  const char* name;
  const char* field;
  const char* text;
};
inline void PrintTo(const ConversionErrorCase& c, std::ostream* os) { *os << c.name; }

// The report every front end shows for a field holding `text`, as the program makes it.
inline std::string ConversionReport(std::string_view text) {
  return ErrorReportText(std::make_exception_ptr(EConvertError(text)));
}

// The texts every front end must report alike as ConversionReport(text), each in a field at
// another place of the reading order.
inline std::vector<ConversionErrorCase> ConversionErrorCases() {
  return {
      {"lone_minus", "Edit1", "-"},                   // read first
      {"minus_inside", "Edit10", "1-2"},              // fourth
      {"two_minus_signs", "Edit4", "--5"},            // seventh
      {"minus_after_digits", "Edit7", "5-"},          // eleventh
      {"just_out_of_range", "Edit12", "2147483648"},  // last
  };
}

}  // namespace tamvelo::testing
