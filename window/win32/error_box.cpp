#include "window/win32/error_box.h"

#include <string>
#include <utility>

#include "commands/error_report_text.h"
#include "window/win32/clipboard_text.h"
#include "window/win32/program_title.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32 {

namespace {

// The whole report of the box up on this thread, in UTF-8: widened only when it is copied. A
// message hook gets no context of its own.
thread_local const std::string* tWholeReport = nullptr;

bool IsCopyKey(const MSG& message) {
  return message.message == WM_KEYDOWN && (message.wParam == 'C' || message.wParam == VK_INSERT) &&
         GetKeyState(VK_CONTROL) < 0;
}

// Sees the keys of the message box's own loop before the box does.
LRESULT CALLBACK CopyWholeReport(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && tWholeReport != nullptr && IsCopyKey(*message)) {
    // No exception may leave a hook; a copy that finds no memory fails audibly.
    bool copied = false;
    try {
      copied = PutOnClipboard(GetAncestor(message->hwnd, GA_ROOT), Widen(*tWholeReport));
    } catch (...) {
    }
    if (!copied) MessageBeep(MB_ICONERROR);
    return TRUE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// While this lives, Ctrl+C or Ctrl+Insert in a message box of this thread copies `report` where
// the box would copy the shortened text it shows.
class WholeReportCopy {
 public:
  explicit WholeReportCopy(const std::string& report)
      : previous_(std::exchange(tWholeReport, &report)),
        hook_(SetWindowsHookExW(WH_MSGFILTER, CopyWholeReport, nullptr, GetCurrentThreadId())) {}
  ~WholeReportCopy() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    tWholeReport = previous_;
  }
  WholeReportCopy(const WholeReportCopy&) = delete;
  WholeReportCopy& operator=(const WholeReportCopy&) = delete;

 private:
  const std::string* previous_;
  HHOOK hook_;
};

}  // namespace

void ShowStandardErrorReport(HWND owner, const std::exception_ptr& error) {
  const std::string report = ErrorReportText(error);
  const std::wstring shown = Widen(ShownReportText(report));
  const std::wstring title = ProgramTitle();
  const WholeReportCopy copy(report);
  MessageBoxW(owner, shown.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace tamvelo::win32
