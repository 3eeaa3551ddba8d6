#pragma once

namespace tamvelo {

// Makes assistive technology announce the error report: the ErrorMessageBox appears as an alert
// whose description is its message.
void InstallErrorBoxAccessibility();

}  // namespace tamvelo
