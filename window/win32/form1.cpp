#include "window/win32/form1.h"

#include <commctrl.h>
#include <shellscalingapi.h>

#include <system_error>
#include <utility>

#include "window/layout/click_handlers.h"
#include "window/win32/accessible_names.h"
#include "window/win32/control_subclasses.h"
#include "window/win32/error_box.h"
#include "window/win32/resource_ids.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32 {

namespace {

// A single fixed border: no sizing frame, no maximize box, no scroll bars.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The layout is drawn at 96 pixels per inch.
constexpr int kLayoutDpi = 96;

// How a control class of the layout is made from the Windows standard controls.
struct NativeControlClass {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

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

[[noreturn]] void ThrowLastError(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

void RegisterFormClass(HINSTANCE instance, const std::wstring& className, WNDPROC windowProc) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(TAMVELO_ICON_ID));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = className.c_str();
  // Each Form1 registers it; a second registration in the same process changes nothing.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError("RegisterClassExW");
  }
}

int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), kLayoutDpi); }

// The layout's font at that pixel density.
HFONT CreateFormFont(UINT dpi) {
  return CreateFontW(-Scaled(layout::kForm1.fontPixelHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     Widen(layout::kForm1.fontFamily).c_str());
}

struct Place {
  int left, top, width, height;
};

// The control's place at that density in that font. A label whose caption the font sets wider
// than the layout's box widens, as the layout fits it, so that its caption shows whole.
Place PlaceOf(const layout::Control& control, HFONT font, UINT dpi) {
  int left = control.left;
  int width = control.width;
  if (control.cls == layout::TLabel) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    const std::wstring caption = Widen(control.text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    // In the layout's pixels, rounded up, so that scaled back it holds the whole caption.
    const int needed = (static_cast<int>(extent.cx) * kLayoutDpi + static_cast<int>(dpi) - 1) /
                       static_cast<int>(dpi);
    const layout::Span fitted = layout::FittedLabel(control, needed);
    left = fitted.left;
    width = fitted.right - fitted.left;
  }
  return {Scaled(left, dpi), Scaled(control.top, dpi), Scaled(width, dpi),
          Scaled(control.height, dpi)};
}

// The monitor's pixel density as this program sees it.
UINT DpiOf(HMONITOR monitor) {
  UINT dpiX = kLayoutDpi;
  UINT dpiY = kLayoutDpi;
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) return kLayoutDpi;
  return dpiX;
}

// The window's outer rectangle for the layout's client area at that density, centred on the
// monitor's work area.
RECT CentredFrame(HMONITOR monitor, UINT dpi) {
  RECT frame{0, 0, Scaled(layout::kForm1.clientWidth, dpi),
             Scaled(layout::kForm1.clientHeight, dpi)};
  AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, 0, dpi);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  const RECT& work = info.rcWork;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = work.left + (work.right - work.left - width) / 2;
  const int top = work.top + (work.bottom - work.top - height) / 2;
  return {left, top, left + width, top + height};
}

// Makes the client area exactly that size, whatever the frame around it measures.
void ResizeClientArea(HWND hwnd, int width, int height) {
  RECT window{};
  RECT client{};
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  const int frameWidth = (window.right - window.left) - client.right;
  const int frameHeight = (window.bottom - window.top) - client.bottom;
  SetWindowPos(hwnd, nullptr, 0, 0, width + frameWidth, height + frameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

Form1::Form1(HINSTANCE instance) {
  const std::wstring className = Widen(layout::kForm1.className);
  RegisterFormClass(instance, className, &Form1::WindowProc);
  // Shown on the primary monitor, so laid out for its density from the start: every window is
  // made once, at its final place, and nothing moves before the first paint.
  const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  const UINT dpi = DpiOf(monitor);
  const RECT frame = CentredFrame(monitor, dpi);
  // WM_NCCREATE keeps `this` with the window; from then on hwnd_ is set.
  if (CreateWindowExW(0, className.c_str(), Widen(layout::kForm1.caption).c_str(), kFormStyle,
                      frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                      nullptr, nullptr, instance, this) == nullptr) {
    ThrowLastError("CreateWindowExW");
  }
  try {
    font_.reset(CreateFormFont(dpi));
    CreateControls(instance, dpi);
    AnnotateControls(controls_);
  } catch (...) {
    DestroyWindow(hwnd_);
    throw;
  }
}

Form1::~Form1() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void Form1::Show(int showCommand) {
  ShowWindow(hwnd_, showCommand);
  UpdateWindow(hwnd_);
  SetFocus(focusWhenActive_);
}

HWND Form1::Control(std::string_view name) const {
  const std::size_t index = layout::IndexOf(name);
  return index < controls_.size() ? controls_[index] : nullptr;
}

int Form1::RunMessageLoop() {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got < 0) return 1;
    Dispatch(message);
  }
}

void Form1::Dispatch(MSG& message) {
  if (!IsDialogMessageW(hwnd_, &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (const std::exception_ptr error = std::exchange(pendingError_, nullptr)) {
    ShowStandardErrorReport(hwnd_, error);
  }
}

LRESULT CALLBACK Form1::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* creating = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    creating->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
  }
  auto* self = reinterpret_cast<Form1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // No exception may unwind through the system code that called us: keep the first one for
  // Dispatch to report once this message is done.
  try {
    return self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    if (!self->pendingError_) self->pendingError_ = std::current_exception();
    return 0;
  }
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_SETFOCUS:
      if (focusWhenActive_ != nullptr) SetFocus(focusWhenActive_);
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DESTROY:
      ClearAnnotations(controls_);
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY: {
      const HWND hwnd = hwnd_;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      controls_.fill(nullptr);
      focusWhenActive_ = nullptr;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

void Form1::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) != BN_CLICKED) return;
  const int id = LOWORD(wParam);
  auto sender = reinterpret_cast<HWND>(lParam);
  if (id == IDOK) {
    // The dialog manager turns Enter into IDOK, as the window has no default button. Like Space,
    // it presses the focused button; in a field it does nothing.
    sender = GetFocus();
  } else if (sender == nullptr || GetDlgCtrlID(sender) != id) {
    // Not a control's own notification, such as IDCANCEL for Escape.
    return;
  }
  for (const layout::ClickHandler& handler : layout::kClickHandlers) {
    if (sender != Control(handler.button)) continue;
    outputRewritten_ = false;
    handler.run(*this);
    // A calculation wrote a new listing into the live region: a screen reader speaks it now,
    // also when it is the same listing again.
    if (outputRewritten_) {
      NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, controls_[kOut], OBJID_CLIENT, CHILDID_SELF);
    }
  }
}

void Form1::OnActivate(WPARAM wParam) {
  // A plain window forgets its focused control when it is deactivated; keep it and give it back.
  if (LOWORD(wParam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(hwnd_, focus)) focusWhenActive_ = focus;
  } else if (HIWORD(wParam) == 0 && focusWhenActive_ != nullptr) {
    SetFocus(focusWhenActive_);
  }
}

void Form1::OnDpiChanged(UINT dpi, const RECT& suggested) {
  // The system suggests where the window goes; its size follows from the layout.
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyDpi(dpi);
}

void Form1::CreateControls(HINSTANCE instance, UINT dpi) {
  // The layout lists parents first and, within a parent, in tab order (checked where it is laid
  // out); creating in that order gives the designed tab chain, since each new control goes to the
  // end of its parent's list.
  for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
    const layout::Control& control = layout::kControls[i];
    const NativeControlClass native = NativeClassOf(control.cls);
    const HWND parent = control.parent == layout::kForm1.name ? hwnd_ : Control(control.parent);
    const Place place = PlaceOf(control, font_.get(), dpi);
    const HWND hwnd = CreateWindowExW(
        native.extendedStyle, native.className, Widen(control.text).c_str(), native.style,
        place.left, place.top, place.width, place.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(i))), instance, nullptr);
    if (hwnd == nullptr) ThrowLastError("CreateWindowExW");
    controls_[i] = hwnd;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    if (control.cls == layout::TGroupBox) JoinToForm(hwnd, hwnd_);
    // The fields take text of any length; the default would stop typing at 30,000 characters.
    if (control.cls == layout::TEdit || control.cls == layout::TMemo) {
      SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);
    }
    if (control.cls == layout::TMemo) LetTabLeave(hwnd);
    if (control.cls == layout::TEdit) PasteOnlyFirstLines(hwnd);
  }
  focusWhenActive_ = controls_[kFirstFocus];
}

void Form1::ApplyDpi(UINT dpi) {
  UniqueFont font(CreateFormFont(dpi));
  for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
    const Place place = PlaceOf(layout::kControls[i], font.get(), dpi);
    SetWindowPos(controls_[i], nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  }
  // The controls use the new font now; the old one may go.
  font_ = std::move(font);
  ResizeClientArea(hwnd_, Scaled(layout::kForm1.clientWidth, dpi),
                   Scaled(layout::kForm1.clientHeight, dpi));
}

}  // namespace tamvelo::win32
