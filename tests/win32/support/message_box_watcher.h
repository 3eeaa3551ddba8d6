#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tamvelo::win32::test {

// A message box that appeared in this process, as the user would have read it.
struct SeenMessageBox {
  std::wstring caption;
  std::wstring text;
  // Whether OK was its only button.
  bool okOnly = false;
  // The box's outer size, in pixels.
  SIZE size{};
  // Whether the text control is large enough for its text as its own font lays it out, every line
  // whole, and OK stands visible within the box.
  bool textWhole = false;
  bool okWithin = false;
  // When the watch first saw it.
  std::chrono::steady_clock::time_point shownAt{};
};

// Watches, from a thread of its own, for message boxes of one process and closes each with OK,
// so that a test never waits on a modal box: the test reads what was shown afterwards and fails
// on any box it did not expect.
class MessageBoxWatcher {
 public:
  // Looks for a box every `pollMs` milliseconds.
  explicit MessageBoxWatcher(DWORD processId = GetCurrentProcessId(), DWORD pollMs = 20);
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  // From now on, presses Ctrl+C in each box before closing it. Ctrl is read from the key state of
  // the thread the box runs on, so that thread holds it down.
  void PressCopyBeforeClosing() { pressCopy_ = true; }

  // The boxes closed since the last call.
  std::vector<SeenMessageBox> TakeSeen();

  // Waits until a box has been closed or the watch gives up after `timeoutMs`; a box comes from
  // another process, so it may take a while to show.
  std::vector<SeenMessageBox> WaitForBox(DWORD timeoutMs = 20000);

 private:
  void Watch();

  DWORD processId_;
  DWORD pollMs_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> pressCopy_{false};
  std::mutex mutex_;
  std::vector<SeenMessageBox> seen_;
  std::thread thread_;
};

}  // namespace tamvelo::win32::test
