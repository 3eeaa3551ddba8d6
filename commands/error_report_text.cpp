#include "commands/error_report_text.h"

#include "text/utf8_characters.h"

namespace tamvelo {

namespace {

// Characters kept on either side of the ellipsis; with it, a shortened report stays within the
// longest one shown whole.
constexpr std::size_t kKeptAtEachEnd = (kLongestShownReport - 1) / 2;

constexpr std::string_view kEllipsis = "\u2026";

// Sized once: a message may carry a pasted megabyte, and appending the stop must not double it.
std::string WithFullStop(std::string_view message) {
  std::string text;
  text.reserve(message.size() + 1);
  text.append(message).push_back('.');
  return text;
}

// Starts a new line in every run of characters that has no space or line break after
// kLongestShownRun of them.
std::string WithLongRunsBroken(std::string_view text) {
  std::string broken;
  broken.reserve(text.size() + text.size() / kLongestShownRun);
  std::size_t run = 0;
  while (!text.empty()) {
    const std::string_view character = text.substr(0, AfterLeadingCharacters(text, 1));
    text.remove_prefix(character.size());
    if (character == " " || character == "\n") {
      run = 0;
    } else if (run++ == kLongestShownRun) {
      broken.push_back('\n');
      run = 1;
    }
    broken.append(character);
  }
  return broken;
}

}  // namespace

std::string ErrorReportText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return WithFullStop(e.what());
  } catch (...) {
    return WithFullStop(kUnknownErrorMessage);
  }
}

std::string ShownReportText(std::string_view report) {
  if (AfterLeadingCharacters(report, kLongestShownReport) == report.size()) {
    return WithLongRunsBroken(report);
  }
  const std::string_view head = report.substr(0, AfterLeadingCharacters(report, kKeptAtEachEnd));
  const std::string_view tail = report.substr(BeforeTrailingCharacters(report, kKeptAtEachEnd));
  std::string shortened;
  shortened.reserve(head.size() + kEllipsis.size() + tail.size());
  shortened.append(head).append(kEllipsis).append(tail);
  return WithLongRunsBroken(shortened);
}

}  // namespace tamvelo
