#pragma once

class QApplication;

namespace tamvelo {

// Before the application object exists. Without a session bus, D-Bus would start one for Qt
// (autolaunch) as a dbus-daemon that outlives the program; pointing the address at a transport no
// library accepts keeps Qt off any bus then.
void PreventSessionBusAutolaunch();

// Once the application object exists and before the window is built: Qt's texts in the user's
// language, the program's name, desktop identity and icon, the main window's role for assistive
// technology, and the fonts. The GUI tests start the same way.
void SetUpApplication(QApplication& application);

}  // namespace tamvelo
