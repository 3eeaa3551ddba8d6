/*
 * Takes the thread's messages, either waiting for each or draining the queue, and passes them
 * through one shared dispatch step.
 */
#include "window/win32/message_loop.h"

#include "window/win32/error_report.h"

namespace tamvelo::win32 {

namespace {

void Dispatch(Form1& form, MSG& message) {
  // A true result means the message was already processed, so dispatching it again would handle it
  // twice.
  if (!IsDialogMessageW(form.Handle(), &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (const std::exception_ptr error = form.TakePendingError()) ReportError(form.Handle(), error);
}

}  // namespace

int RunMessageLoop(Form1& form) {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got < 0) return 1;
    Dispatch(form, message);
  }
}

bool DispatchQueuedMessages(Form1& form) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // PM_REMOVE has already taken WM_QUIT off the queue, so only this false tells the caller.
    if (message.message == WM_QUIT) return false;
    Dispatch(form, message);
  }
  return true;
}

}  // namespace tamvelo::win32
