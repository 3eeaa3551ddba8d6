#pragma once

#include "window/win32/form1.h"

namespace tamvelo::win32 {

// Runs the event loop until the main window is closed; returns the program's exit code. Keyboard
// navigation goes through the dialog manager, and an error that left a handler is reported once
// its message is dispatched; then the loop goes on.
int RunMessageLoop(Form1& form);

// Handles the messages already queued, as the event loop does, and returns; false once the loop
// would have ended.
bool DispatchQueuedMessages(Form1& form);

}  // namespace tamvelo::win32
