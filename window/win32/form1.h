#pragma once

#include <windows.h>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "commands/window_operations.h"
#include "window/layout/form_layout.h"
#include "window/win32/accessible_names.h"

namespace tamvelo::win32 {

// The control id of the layout's control at that index. The ids start above IDOK and IDCANCEL,
// which the dialog manager sends for Enter and Escape, so those keys never pose as a control.
constexpr int ControlId(std::size_t index) { return 100 + static_cast<int>(index); }

// The main window, built from the layout with the Windows standard controls. It owns its controls,
// runs the two commands on their clicks and provides the commands' window operations on its fields.
class Form1 final : public WindowOperations {
 public:
  // Creates the window and its controls, hidden, centred on the primary monitor's work area.
  explicit Form1(HINSTANCE instance);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Shows the window with the focus on the first control of its tab chain.
  void Show(int showCommand);

  // The window, or nullptr once it is destroyed.
  HWND Handle() const { return hwnd_; }
  // The control of that layout name, or nullptr.
  HWND Control(std::string_view name) const;

  // Runs the event loop until the window is closed; returns the program's exit code.
  int RunMessageLoop();
  // Handles one message taken from the thread's queue, as the event loop does: keyboard
  // navigation through the dialog manager, and an error that left a handler reported in a box
  // once the message is done.
  void Dispatch(MSG& message);

  FieldRef FindField(std::string_view name) override;
  std::string GetText(FieldRef field) override;
  void SetText(FieldRef field, std::string_view text) override;
  void EmptyOutput() override;
  void AppendOutputLine(std::string_view line) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void OnActivate(WPARAM wParam);
  void OnDpiChanged(UINT dpi, const RECT& suggested);

  // Makes the controls at their places and in the font for that pixel density.
  void CreateControls(HINSTANCE instance, UINT dpi);
  // Sizes the font, the controls and the client area for a new pixel density.
  void ApplyDpi(UINT dpi);

  // The controls the form itself acts on; the static_assert keeps them in step with the layout.
  static constexpr std::size_t kOut = layout::IndexOf(layout::kOutputAreaName);
  static constexpr std::size_t kFirstFocus = layout::IndexOf(layout::FirstFocus());
  static_assert(kOut < layout::kControls.size() && kFirstFocus < layout::kControls.size());

  struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };
  using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

  HWND hwnd_ = nullptr;
  // The controls' windows, in the order of layout::kControls.
  ControlWindows controls_{};
  UniqueFont font_;
  // The control that gets the focus back when the window is activated again.
  HWND focusWhenActive_ = nullptr;
  // Whether the running command emptied the output area, as a calculation does.
  bool outputRewritten_ = false;
  // The first error that left a message handler while the message being dispatched was handled.
  std::exception_ptr pendingError_;
};

}  // namespace tamvelo::win32
