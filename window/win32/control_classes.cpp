#include "window/win32/control_classes.h"

namespace tamvelo::win32 {

NativeControlClass NativeClassOf(layout::ControlClass cls) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (cls) {
    case layout::TButton:
      // A plain push button: the window has no default button.
      return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case layout::TGroupBox:
      // A real parent of its controls; dialog navigation descends into it.
      return {L"BUTTON", kChild | BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case layout::TLabel:
      // One line, never wrapped.
      return {L"STATIC", kChild | SS_LEFTNOWORDWRAP, 0};
    case layout::TEdit:
      return {L"EDIT", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case layout::TMemo:
      // Editable, wraps long lines, no scroll bars; Enter starts a new line.
      return {L"EDIT", kChild | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", kChild, 0};
}

}  // namespace tamvelo::win32
