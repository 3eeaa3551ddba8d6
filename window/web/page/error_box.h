#pragma once

#include <exception>
#include <string_view>

namespace tamvelo {

// The caption of the box's one button.
inline constexpr std::string_view kErrorBoxOk = "OK";

// The application's standard error report: a modal dialog inside the element `parentId`,
// titled by the title rule from the page's file name, showing the report in its display form with
// OK focused. While it is up, a copy takes the whole report.
void ShowStandardErrorReport(std::string_view parentId, const std::exception_ptr& error);

}  // namespace tamvelo
