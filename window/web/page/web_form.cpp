#include "window/web/page/web_form.h"

#include <exception>
#include <utility>

#include "window/layout/click_handlers.h"
#include "window/web/page/dom.h"
#include "window/web/page/error_box.h"
#include "window/web/page/page_elements.h"

namespace tamvelo {

namespace {

using layout::ControlClass;

// A click, or Space or Enter on the focused button, which the browser turns into one.
template <std::size_t kHandler>
void OnButtonClick(void* form) {
  static_cast<WebForm*>(form)->Click<kHandler>();
}

template <std::size_t... kHandlers>
void BindClicks(WebForm* form, std::index_sequence<kHandlers...>) {
  (tamvelo_on_click(layout::kClickHandlers[kHandlers].button.data(),
                    layout::kClickHandlers[kHandlers].button.size(), &OnButtonClick<kHandlers>,
                    form),
   ...);
}

}  // namespace

WebForm::WebForm() {
  for (std::size_t i = 0; i < ids_.size(); ++i) ids_[i] = layout::kControls[i].name;
  BindClicks(this, std::make_index_sequence<layout::kClickHandlers.size()>());
  const std::string_view form = layout::kForm1.name;
  const std::string_view first = layout::FirstFocus();
  const std::string_view last = LastInTabChain();
  tamvelo_start_form(form.data(), form.size(), first.data(), first.size(), last.data(),
                     last.size());
  tamvelo_keep_text_readable(form.data(), form.size(), kFlowingClass.data(), kFlowingClass.size(),
                             layout::kOutputAreaName.data(), layout::kOutputAreaName.size(),
                             layout::kForm1.fontPixelHeight);
}

FieldRef WebForm::FindField(std::string_view name) {
  const std::size_t index = layout::IndexOf(name);
  if (index == ids_.size() || layout::kControls[index].cls != ControlClass::TEdit) return {};
  return {&ids_[index]};
}

std::string WebForm::GetText(FieldRef field) {
  const std::string_view id = *static_cast<std::string_view*>(field.handle);
  std::string text(tamvelo_control_text_size(id.data(), id.size()), '\0');
  tamvelo_copy_control_text(id.data(), id.size(), text.data(), text.size());
  return text;
}

void WebForm::SetText(FieldRef field, std::string_view text) {
  const std::string_view id = *static_cast<std::string_view*>(field.handle);
  tamvelo_set_control_text(id.data(), id.size(), text.data(), text.size());
}

void WebForm::EmptyOutput() {
  tamvelo_set_control_text(layout::kOutputAreaName.data(), layout::kOutputAreaName.size(), "", 0);
  outputRewritten_ = true;
}

void WebForm::AppendOutputLine(std::string_view line) {
  lastLine_ = line;
  tamvelo_append_control_line(layout::kOutputAreaName.data(), layout::kOutputAreaName.size(),
                              line.data(), line.size());
}

template <std::size_t kHandler>
void WebForm::Click() {
  // The one place where an error leaving a command is caught; no exception reaches the page's
  // script. The handler is known when this is compiled, so its command is a direct call: the
  // first tier of WebKit's WebAssembly lets an exception pass a try block that ends in a call
  // through a function pointer.
  try {
    outputRewritten_ = false;
    layout::kClickHandlers[kHandler].run(*this);
    if (outputRewritten_) {
      tamvelo_show_control_end(layout::kOutputAreaName.data(), layout::kOutputAreaName.size());
      tamvelo_speak_line(kSpokenResultId.data(), kSpokenResultId.size(), lastLine_.data(),
                         lastLine_.size());
    }
  } catch (...) {
    ShowStandardErrorReport(layout::kForm1.name, std::current_exception());
  }
}

}  // namespace tamvelo
