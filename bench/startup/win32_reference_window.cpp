// The floor for the Windows program's start-up: the same 29 standard controls at the same places
// in the same font, in a plain window with the same manifest, and nothing else: no accessible
// names, no subclassed fields, no pixel-density handling. bench/startup/run-windows times it
// beside tamvelo.exe under Wine.
#include <windows.h>

#include <array>

#include "window/layout/form_layout.h"
#include "window/win32/utf8_text.h"

namespace {

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle;
};

// Buttons and group boxes share the BUTTON class, single-line and multi-line fields share EDIT;
// the style bits alone tell them apart. WS_TABSTOP marks the controls that Tab stops at in the
// message loop's IsDialogMessageW.
ControlClass ClassOf(tamvelo::layout::ControlClass cls) {
  using enum tamvelo::layout::ControlClass;
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (cls) {
    case TButton:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case TGroupBox:
      return {L"BUTTON", kChild | BS_GROUPBOX, 0};
    case TLabel:
      return {L"STATIC", kChild | SS_LEFTNOWORDWRAP, 0};
    case TEdit:
      return {L"EDIT", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TMemo:
      return {L"EDIT", kChild | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE};
  }
  // Reached only by a value outside the five enumerators, which becomes a plain static control.
  return {L"STATIC", kChild, 0};
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  namespace layout = tamvelo::layout;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    // Closing the form destroys it, and the quit message posted here is what ends the loop in
    // wWinMain.
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  };
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system-owned brush, which must not be deleted.
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"TamveloReference";
  RegisterClassExW(&windowClass);

  constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // Goes in as the client area and comes out as the outer frame, with left and top moved below
  // zero. With borders 3 wide, left becomes -3 and right the client width plus 3, so right - left
  // adds 6.
  RECT frame{0, 0, layout::kForm1.clientWidth, layout::kForm1.clientHeight};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
  const HWND form = CreateWindowExW(
      0, windowClass.lpszClassName, tamvelo::win32::Widen(layout::kForm1.caption).c_str(),
      kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
      nullptr, nullptr, instance, nullptr);
  // The minus sign asks for that character height; a positive value would mean the cell height,
  // internal leading included, and give smaller letters.
  const HFONT font = CreateFontW(-layout::kForm1.fontPixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                 FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 tamvelo::win32::Widen(layout::kForm1.fontFamily).c_str());
  // Group boxes are the parents of their controls, as in the program; parents come first.
  std::array<HWND, layout::kControls.size()> controls{};
  for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
    const layout::Control& c = layout::kControls[i];
    const ControlClass native = ClassOf(c.cls);
    // The parent's handle must already be in `controls`: a null one would make creation fail,
    // because a WS_CHILD window needs a parent.
    const HWND parent =
        c.parent == layout::kForm1.name ? form : controls[layout::IndexOf(c.parent)];
    controls[i] = CreateWindowExW(native.extendedStyle, native.name,
                                  tamvelo::win32::Widen(c.text).c_str(), native.style, c.left,
                                  c.top, c.width, c.height, parent, nullptr, instance, nullptr);
    // Controls do not inherit a font from the form, so each is told. They use the handle without
    // owning it, so it has to stay valid as long as they exist.
    SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  ShowWindow(form, showCommand);
  // Paints at once if anything is due, rather than when the queue runs empty.
  UpdateWindow(form);
  MSG message{};
  // Zero means WM_QUIT and -1 an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab and the other dialog keys; a message it has processed must not be dispatched a
    // second time.
    if (!IsDialogMessageW(form, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return 0;
}
