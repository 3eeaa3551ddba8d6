#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "commands/window_operations.h"
#include "window/layout/form_layout.h"

namespace tamvelo {

// The main window as part of a web page: its controls are the page's own elements, written into
// its HTML from the layout description, and the commands reach them through the window
// operations.
class WebForm final : public WindowOperations {
 public:
  // Binds the buttons' clicks to their commands, and lets the form take input, with the focus on
  // the first control of the tab chain. The buttons call back into the form, which therefore
  // stays where it is for the life of the page.
  WebForm();
  WebForm(const WebForm&) = delete;
  WebForm& operator=(const WebForm&) = delete;

  FieldRef FindField(std::string_view name) override;
  std::string GetText(FieldRef field) override;
  void SetText(FieldRef field, std::string_view text) override;
  void EmptyOutput() override;
  void AppendOutputLine(std::string_view line) override;

  // The OnClick event of the button of layout::kClickHandlers[kHandler]: runs its command; an
  // error that leaves the command goes to the standard error report.
  template <std::size_t kHandler>
  void Click();

 private:
  // The element id of each control, in the order of the layout description; a FieldRef points to
  // its field's.
  std::array<std::string_view, layout::kControls.size()> ids_;
  // The last line written to the output, and whether the running command emptied it first: a
  // calculation, whose result line is then spoken.
  std::string lastLine_;
  bool outputRewritten_ = false;
};

}  // namespace tamvelo
