#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "commands/window_operations.h"
#include "window/layout/click_handlers.h"

namespace tamvelo {

// The main window as part of a web page: its controls are DOM elements made from the layout
// description, and the commands reach them through the window operations.
class WebForm final : public WindowOperations {
 public:
  // Makes the form and its controls at the start of the page's body, binds the buttons' clicks
  // to their commands and gives the focus to the first control of the tab chain. The buttons call
  // back into the form, which therefore stays where it is for the life of the page.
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
  // The element that holds every control, and the error box while it is up.
  emscripten::val root_;
  // The element of each control, in the order of the layout description.
  std::vector<emscripten::val> elements_;
};

}  // namespace tamvelo
