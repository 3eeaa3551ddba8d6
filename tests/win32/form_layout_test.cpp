// The window as built: every control as designed, the frame, the font and the tab chain, at the
// design's density and at a higher one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/designed_layout.h"
#include "tests/win32/form_test_fixture.h"
#include "tests/win32/support/window_reading.h"
#include "window/win32/utf8_text.h"

namespace tamvelo::win32::test {
namespace {

using FormLayout = FormTest;

// MulDiv rounds to the nearest whole pixel: at 144 dpi a length of 10 becomes 15, and 13 becomes
// 20 from 19.5. At 96 dpi lengths stay as they are.
int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

std::wstring ClassNameOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// What a control of each layout class must be made of.
struct NativeExpectation {
  const wchar_t* className;
  // The style bits under typeMask must equal typeBits exactly, so a bit in the mask but not here
  // must be off. A mask of 0 checks no style at all.
  LONG_PTR typeBits;
  LONG_PTR typeMask;
};

// For TEdit the mask holds three bits and only ES_AUTOHSCROLL is expected, so a multi-line or
// read-only field fails.
NativeExpectation ExpectedNative(layout::ControlClass cls) {
  switch (cls) {
    case layout::TButton:
      return {L"Button", BS_PUSHBUTTON, BS_TYPEMASK};
    case layout::TGroupBox:
      return {L"Button", BS_GROUPBOX, BS_TYPEMASK};
    case layout::TLabel:
      return {L"Static", 0, 0};
    case layout::TEdit:
      return {L"Edit", ES_AUTOHSCROLL, ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY};
    case layout::TMemo:
      // Wraps (no horizontal scrolling), editable, no scroll bars.
      return {L"Edit", ES_MULTILINE,
              ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY | WS_HSCROLL | WS_VSCROLL};
  }
  return {L"", 0, 0};
}

// The width of the control's text as the system sets it in the control's font.
int CaptionExtent(HWND hwnd) {
  const HDC dc = GetDC(hwnd);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
  const std::wstring text = WindowText(hwnd);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  return static_cast<int>(extent.cx);
}

// The assertion on the font leaves only this helper; the caller goes on with its next control.
void ExpectFont(HWND hwnd, UINT dpi) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  LOGFONTW logFont{};
  GetObjectW(font, sizeof logFont, &logFont);
  EXPECT_EQ(logFont.lfFaceName, Widen(designed::kForm.fontFamily));
  // A negative lfHeight asks for the character height rather than the cell height, hence the minus
  // sign.
  EXPECT_EQ(logFont.lfHeight, -Scaled(designed::kForm.fontPixelHeight, dpi));
}

class LayoutCheck : public FormLayout {
 protected:
  void ExpectLayoutAt(UINT dpi) {
    const HWND form = Form().Handle();
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, Scaled(designed::kForm.clientWidth, dpi));
    EXPECT_EQ(client.bottom, Scaled(designed::kForm.clientHeight, dpi));

    for (const layout::Control& control : designed::Controls()) {
      SCOPED_TRACE(std::string(control.name));
      const HWND hwnd = Control(control.name);
      ASSERT_NE(hwnd, nullptr);
      const HWND parent = control.parent == designed::kForm.name ? form : Control(control.parent);
      EXPECT_EQ(GetParent(hwnd), parent);

      const NativeExpectation native = ExpectedNative(control.cls);
      EXPECT_EQ(CompareStringOrdinal(ClassNameOf(hwnd).c_str(), -1, native.className, -1, TRUE),
                CSTR_EQUAL);
      const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
      EXPECT_EQ(style & native.typeMask, native.typeBits);
      const bool focusable = control.tabOrder >= 0 && control.cls != layout::TGroupBox;
      EXPECT_EQ((style & WS_TABSTOP) != 0, focusable);
      EXPECT_EQ((GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0,
                control.cls == layout::TGroupBox);

      RECT rect{};
      GetWindowRect(hwnd, &rect);
      MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
      if (control.cls == layout::TLabel && CaptionExtent(hwnd) > Scaled(control.width, dpi)) {
        // Only a caption that the font sets wider than designed widens its label, which moves
        // left if it must.
        EXPECT_GE(rect.right - rect.left, CaptionExtent(hwnd));
        EXPECT_LE(rect.left, Scaled(control.left, dpi));
      } else {
        EXPECT_EQ(rect.left, Scaled(control.left, dpi));
        EXPECT_EQ(rect.right - rect.left, Scaled(control.width, dpi));
      }
      EXPECT_EQ(rect.top, Scaled(control.top, dpi));
      EXPECT_EQ(rect.bottom - rect.top, Scaled(control.height, dpi));

      EXPECT_EQ(TextOf(control.name), Widen(control.text));
      ExpectFont(hwnd, dpi);
    }
  }
};

TEST_F(LayoutCheck, every_control_stands_as_designed) { ExpectLayoutAt(96); }

// The rectangle sent along is the window's present one, so the larger client area has to come from
// the form's own scaling.
TEST_F(LayoutCheck, a_new_pixel_density_scales_controls_font_and_client_area) {
  RECT window{};
  GetWindowRect(Form().Handle(), &window);
  SendMessageW(Form().Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&window));
  ExpectLayoutAt(144);
}

// Each caption as the system sets it in the form's font fits the room the layout gives it, and a
// label shows its caption whole.
TEST_F(FormLayout, captions_fit_their_place) {
  for (const layout::Control& control : layout::kControls) {
    if (control.cls == layout::TEdit || control.cls == layout::TMemo) continue;
    const HWND hwnd = Control(control.name);
    const int needed = CaptionExtent(hwnd);
    const layout::Span room = layout::CaptionRoom(control);
    EXPECT_LE(needed, room.right - room.left) << control.name << "'s caption in its room";
    if (control.cls == layout::TLabel) {
      RECT client{};
      GetClientRect(hwnd, &client);
      EXPECT_GE(client.right, needed) << control.name << " cuts its caption off";
    }
  }
}

// The windows of this thread that were moved or sized since the hook was set.
thread_local int tWindowsMoved = 0;

// Counts a position change unless both flags are set: with SWP_NOMOVE alone the window is still
// being sized and counts, while a mere show or change of order does not.
LRESULT CALLBACK CountMoves(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_WINDOWPOSCHANGING) {
    const auto* place = reinterpret_cast<const WINDOWPOS*>(call->lParam);
    if ((place->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) ++tWindowsMoved;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Does without the fixture, because the hook has to be set before the form is constructed. It is
// removed while the form still exists, so closing the window is not counted.
TEST(FormStartUp, makes_every_window_at_its_final_place_and_size) {
  tWindowsMoved = 0;
  const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CountMoves, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  {
    Form1 form(GetModuleHandleW(nullptr));
    form.Show(SW_SHOWNORMAL);
    UnhookWindowsHookEx(hook);
  }
  MSG message{};
  // Drops what the closed form left in the queue, so that no later test receives it.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  EXPECT_EQ(tWindowsMoved, 0);
}

// Each character of a caption, umlauts among them, is one UTF-16 unit of the control's text.
TEST_F(FormLayout, german_captions_arrive_intact) {
  for (const layout::Control& control : layout::kControls) {
    const std::size_t characters = static_cast<std::size_t>(
        std::count_if(control.text.begin(), control.text.end(),
                      [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
    EXPECT_EQ(TextOf(control.name).size(), characters) << control.name;
    EXPECT_EQ(Narrow(TextOf(control.name)), control.text) << control.name;
  }
}

TEST_F(FormLayout, the_frame_is_fixed_captioned_and_centred) {
  const HWND form = Form().Handle();
  EXPECT_EQ(ClassNameOf(form), L"TForm1");
  EXPECT_EQ(WindowText(form), Widen(layout::kForm1.caption));

  const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
  EXPECT_NE(style & WS_CAPTION, 0);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_HSCROLL | WS_VSCROLL), 0);

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT window{};
  GetWindowRect(form, &window);
  EXPECT_LE(std::abs((window.left - monitor.rcWork.left) - (monitor.rcWork.right - window.right)),
            1);
  EXPECT_LE(std::abs((window.top - monitor.rcWork.top) - (monitor.rcWork.bottom - window.bottom)),
            1);
}

TEST_F(FormLayout, opens_with_ones_an_empty_output_and_the_focus_on_calculate) {
  EXPECT_EQ(FieldTexts(), std::vector<std::wstring>(12, L"1"));
  EXPECT_EQ(OutputText(), L"");
  EXPECT_EQ(NameOf(GetFocus()), designed::kFirstFocus);
}

// Asks the dialog manager for each next stop without moving the focus, so a wrong order shows here
// apart from any key handling.
TEST_F(FormLayout, the_tab_chain_runs_through_the_rows_and_round_again) {
  std::vector<std::string> chain;
  HWND control = Control("Button1");
  for (std::size_t i = 0; i < designed::kTabChain.size(); ++i) {
    control = GetNextDlgTabItem(Form().Handle(), control, FALSE);
    chain.push_back(NameOf(control));
  }
  EXPECT_EQ(chain, designed::TabChain());
}

}  // namespace
}  // namespace tamvelo::win32::test
