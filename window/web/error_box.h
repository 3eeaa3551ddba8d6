#pragma once

#include <emscripten/val.h>

#include <exception>

namespace tamvelo {

// The application's standard error report: a modal alert dialog inside `parent`, titled by the
// title rule from the page's file name, showing the report in its display form with OK focused.
// The whole report stays on the dialog as its `report` property, for copying.
void ShowStandardErrorReport(emscripten::val parent, const std::exception_ptr& error);

}  // namespace tamvelo
