#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace tamvelo {

// The message of an error that carries none of its own.
inline constexpr std::string_view kUnknownErrorMessage = "Unbekannter Fehler";

// The complete text of the application's standard error report for an error that left a command:
// its message, or kUnknownErrorMessage for an error that carries none, with a full stop added.
std::string ErrorReportText(const std::exception_ptr& error);

// The longest report a box shows whole, in characters (Unicode code points): room for every
// message of the program and any realistic mistyped number.
inline constexpr std::size_t kLongestShownReport = 400;

// The longest run of characters without a space or line break that the box shows on one line: a
// mistyped number has no spaces to wrap at, and at this length even the widest characters keep
// the box within a small screen's width.
inline constexpr std::size_t kLongestShownRun = 48;

// What the report's box shows of `report` (UTF-8): all of it up to kLongestShownReport
// characters; a longer one as its beginning and its end around "…", cut between characters, so a
// pasted megabyte still gives a box that fits the screen. Every run longer than kLongestShownRun
// is broken into lines of that many characters ("\n" between them). Its cost does not grow with
// `report`.
std::string ShownReportText(std::string_view report);

}  // namespace tamvelo
