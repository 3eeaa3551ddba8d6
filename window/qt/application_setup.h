#pragma once

class QApplication;

namespace tamvelo {

// What start-up does once the application object exists and before the window is built: fonts,
// Qt's texts in the user's language, the desktop identity and icon, and the accessibility of the
// error report. The GUI tests start the same way.
void SetUpApplication(QApplication& application);

}  // namespace tamvelo
