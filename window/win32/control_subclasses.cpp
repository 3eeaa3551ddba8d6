#include "window/win32/control_subclasses.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "text/first_line.h"
#include "window/win32/clipboard_text.h"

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

LRESULT CALLBACK GroupBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR form) {
  if (IsChildMessage(message)) {
    return SendMessageW(reinterpret_cast<HWND>(form), message, wParam, lParam);
  }
  // A multi-line edit field takes its parent for a dialog and closes it on Escape; a group box is
  // part of the form and goes only with it.
  if (message == WM_CLOSE) return 0;
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, GroupBoxProc, id);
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

void PasteFirstLine(HWND edit) {
  std::optional<std::wstring> pasted = ClipboardText(edit);
  if (!pasted) return;
  pasted->resize(FirstLine(std::wstring_view(*pasted)).size());
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted->c_str()));
}

// Ctrl+V and the context menu send the control WM_PASTE; Wine's control pastes on Shift+Insert
// without it.
bool IsPaste(UINT message, WPARAM wParam) {
  return message == WM_PASTE || (message == WM_KEYDOWN && wParam == VK_INSERT &&
                                 GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0);
}

LRESULT CALLBACK FirstLinePasteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR) {
  if (IsPaste(message, wParam)) {
    // No exception may unwind through the control's caller; a paste that finds no memory fails
    // audibly, as the control's own does.
    try {
      PasteFirstLine(hwnd);
    } catch (...) {
      MessageBeep(MB_ICONERROR);
    }
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, FirstLinePasteProc, id);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void JoinToForm(HWND groupBox, HWND form) {
  SetWindowSubclass(groupBox, GroupBoxProc, 0, reinterpret_cast<DWORD_PTR>(form));
}

void LetTabLeave(HWND multiLineEdit) { SetWindowSubclass(multiLineEdit, TabLeavingProc, 0, 0); }

void PasteOnlyFirstLines(HWND singleLineEdit) {
  SetWindowSubclass(singleLineEdit, FirstLinePasteProc, 0, 0);
}

}  // namespace tamvelo::win32
