#include "window/win32/control_subclasses.h"

#include <commctrl.h>

namespace tamvelo::win32 {

namespace {

bool IsChildMessage(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK ForwardingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                DWORD_PTR form) {
  if (IsChildMessage(message)) {
    return SendMessageW(reinterpret_cast<HWND>(form), message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, ForwardingProc, id);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK TabLeavingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                DWORD_PTR) {
  if (message == WM_GETDLGCODE) {
    LRESULT code = DefSubclassProc(hwnd, message, wParam, lParam);
    const auto* key = reinterpret_cast<const MSG*>(lParam);
    if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_TAB) {
      code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return code;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, TabLeavingProc, id);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void ForwardChildMessages(HWND groupBox, HWND form) {
  SetWindowSubclass(groupBox, ForwardingProc, 0, reinterpret_cast<DWORD_PTR>(form));
}

void LetTabLeave(HWND multiLineEdit) { SetWindowSubclass(multiLineEdit, TabLeavingProc, 0, 0); }

}  // namespace tamvelo::win32
