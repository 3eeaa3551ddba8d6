#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace tamvelo {

// The complete text of the application's standard error report for an error that left a command:
// its message with a full stop added, or "Unbekannter Fehler." for an error that carries none.
std::string ErrorReportText(const std::exception_ptr& error);

// The longest report a box shows whole, in characters (Unicode code points): room for every
// message of the program and any realistic mistyped number.
inline constexpr std::size_t kLongestShownReport = 400;

// What the report's box shows of `report` (UTF-8): all of it up to kLongestShownReport
// characters; a longer one as its beginning and its end around "…", cut between characters, so a
// pasted megabyte still gives a box that fits the screen. Its cost does not grow with `report`.
std::string ShownReportText(std::string_view report);

}  // namespace tamvelo
