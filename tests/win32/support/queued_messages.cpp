/*
 * Empties this thread's message queue through the form without waiting; WM_QUIT is removed but not
 * dispatched.
 */
#include "tests/win32/support/queued_messages.h"

namespace tamvelo::win32::test {

bool DispatchQueuedMessages(Form1& form) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    form.Dispatch(message);
  }
  return true;
}

}  // namespace tamvelo::win32::test
