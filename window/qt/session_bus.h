#pragma once

namespace tamvelo {

// Without a session bus, D-Bus would start one for Qt (autolaunch) as a dbus-daemon that outlives
// the program. Pointing the address at a transport no library accepts keeps Qt off any bus then.
// Call before the application object exists.
void PreventSessionBusAutolaunch();

}  // namespace tamvelo
