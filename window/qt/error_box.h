#pragma once

#include <exception>

class QWidget;

namespace tamvelo {

// The application's standard error report of `error`: a modal message box with the error icon,
// the report's display form and an OK button, titled by the title rule from the name the program
// was started by. Ctrl+C copies the whole report, so a shortened one is not lost. Returns once the
// box is closed.
void ShowStandardErrorReport(QWidget* parent, const std::exception_ptr& error);

}  // namespace tamvelo
