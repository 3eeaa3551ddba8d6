#pragma once

#include "window/win32/form1.h"

namespace tamvelo::win32::test {

// Handles the messages already queued on this thread through the form, as its event loop does,
// and returns; false once the loop would have ended.
bool DispatchQueuedMessages(Form1& form);

}  // namespace tamvelo::win32::test
