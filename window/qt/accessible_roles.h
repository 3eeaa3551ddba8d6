#pragma once

namespace tamvelo {

// Gives assistive technology the roles a person expects: the main window is announced as an
// application window (a frame), not as a plain pane, and the ErrorMessageBox as an alert whose
// description is its message.
void InstallAccessibleRoles();

}  // namespace tamvelo
