#pragma once

namespace tamvelo {

// Ends the program with the event loop's `status`. On Wayland it ends at once, without tearing
// down the application: Qt 6.4's Wayland plugin can deadlock in that teardown (one of its event
// threads stops while it still holds a prepared read, so the other waits forever in
// wl_display_read_events, and the display's destructor waits forever for that thread). The
// program keeps nothing, so there is nothing to tear down for. Elsewhere it returns `status`.
int ExitAfterEventLoop(int status);

}  // namespace tamvelo
