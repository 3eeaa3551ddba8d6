#include "commands/error_report_text.h"

#include "commands/utf8_characters.h"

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

}  // namespace

std::string ErrorReportText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return WithFullStop(e.what());
  } catch (...) {
    return WithFullStop("Unbekannter Fehler");
  }
}

std::string ShownReportText(std::string_view report) {
  if (AfterLeadingCharacters(report, kLongestShownReport) == report.size()) {
    return std::string(report);
  }
  const std::string_view head = report.substr(0, AfterLeadingCharacters(report, kKeptAtEachEnd));
  const std::string_view tail = report.substr(BeforeTrailingCharacters(report, kKeptAtEachEnd));
  std::string shown;
  shown.reserve(head.size() + kEllipsis.size() + tail.size());
  shown.append(head).append(kEllipsis).append(tail);
  return shown;
}

}  // namespace tamvelo
