/*
 * Polls from a second thread for a visible dialog of one process, records what it shows, then
 * posts OK to it and waits until it is gone before looking again. The records reach the test
 * through seen_, under mutex_, and each read empties the list.
 */
#include "tests/win32/support/message_box_watcher.h"

#include <chrono>
#include <utility>

#include "tests/win32/support/window_reading.h"

namespace tamvelo::win32::test {

namespace {

// The class of dialog boxes, message boxes among them.
constexpr wchar_t kDialogClass[] = L"#32770";
// The static control that holds a message box's text.
constexpr int kMessageTextId = 0xFFFF;

// DT_CALCRECT draws nothing: it starts from the client width and grows `needed`. In a control 200
// pixels wide, a 230 pixel word gives right = 230, so the check fails.
bool HoldsItsTextWhole(HWND control, const std::wstring& text) {
  RECT client{};
  GetClientRect(control, &client);
  const HDC dc = GetDC(control);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  // As a static control lays out its text: a word longer than the width is not broken but runs
  // past it.
  RECT needed{0, 0, client.right, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  // The font stays the control's own, so it is only taken out of the DC before the release, not
  // deleted.
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return needed.right <= client.right && needed.bottom <= client.bottom;
}

bool StandsWithin(HWND box, HWND button) {
  RECT client{};
  GetClientRect(box, &client);
  RECT rect{};
  GetWindowRect(button, &rect);
  // GetWindowRect answers in screen coordinates; both corners are moved into the box's client
  // area, which starts at 0, 0.
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&rect), 2);
  return IsWindowVisible(button) && rect.left >= 0 && rect.top >= 0 && rect.right <= client.right &&
         rect.bottom <= client.bottom;
}

}  // namespace

// The thread starts here, which is why thread_ is declared last: the flags, the mutex and the list
// exist before Watch uses them.
MessageBoxWatcher::MessageBoxWatcher(DWORD processId, DWORD pollMs)
    : processId_(processId), pollMs_(pollMs), thread_([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
  stop_ = true;
  thread_.join();
}

std::vector<SeenMessageBox> MessageBoxWatcher::TakeSeen() {
  const std::lock_guard lock(mutex_);
  return std::exchange(seen_, {});
}

std::vector<SeenMessageBox> MessageBoxWatcher::WaitForBox(DWORD timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    {
      const std::lock_guard lock(mutex_);
      if (!seen_.empty()) return std::exchange(seen_, {});
    }
    Sleep(20);
  }
  // A last look catches a box recorded after the loop's final check; an empty result means that
  // the time ran out.
  return TakeSeen();
}

void MessageBoxWatcher::Watch() {
  while (!stop_) {
    const HWND found = FindVisibleTopLevelWindow(processId_, kDialogClass);
    if (found == nullptr) {
      Sleep(pollMs_);
      continue;
    }
    SeenMessageBox box;
    box.shownAt = std::chrono::steady_clock::now();
    box.caption = WindowText(found);
    const HWND text = GetDlgItem(found, kMessageTextId);
    box.text = WindowText(text);
    const HWND ok = GetDlgItem(found, IDOK);
    box.okOnly = ok != nullptr && GetDlgItem(found, IDCANCEL) == nullptr &&
                 GetDlgItem(found, IDYES) == nullptr;
    RECT frame{};
    GetWindowRect(found, &frame);
    box.size = {frame.right - frame.left, frame.bottom - frame.top};
    box.textWhole = HoldsItsTextWhole(text, box.text);
    box.okWithin = ok != nullptr && StandsWithin(found, ok);
    {
      // Recorded before OK is posted, so a box closed by that OK is already in the list. The lock
      // covers the append alone.
      const std::lock_guard lock(mutex_);
      seen_.push_back(std::move(box));
    }
    // Posted, not sent: the box's own modal loop picks them up in order, and OK ends the box.
    if (pressCopy_) {
      PostMessageW(ok, WM_KEYDOWN, 'C', 1);
      PostMessageW(ok, WM_KEYUP, 'C', static_cast<LPARAM>(0xC0000001u));
    }
    // The wait that follows keeps a box that is still closing from being found and recorded a
    // second time.
    PostMessageW(found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    while (!stop_ && IsWindow(found)) Sleep(pollMs_);
  }
}

}  // namespace tamvelo::win32::test
