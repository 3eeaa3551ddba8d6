#pragma once

#include <windows.h>

#include <exception>

namespace tamvelo::win32 {

// The application's standard report of an error that left a command: a modal box owned by
// `owner` with the error icon, an OK button, the report's display form, and the application's
// title as its caption. Ctrl+C in the box copies the whole report.
void ShowStandardErrorReport(HWND owner, const std::exception_ptr& error);

}  // namespace tamvelo::win32
