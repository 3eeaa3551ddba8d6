#include "window/web/web_form.h"

#include <emscripten/html5.h>

#include <exception>
#include <utility>

#include "window/layout/form_layout.h"
#include "window/web/dom.h"
#include "window/web/error_box.h"

namespace tamvelo {

namespace {

using emscripten::val;
using layout::Control;
using layout::ControlClass;

std::string Pixels(int value) { return std::to_string(value) + "px"; }

// The native element of each control class, so that the browser gives it its role, its keys and
// its focus: a button presses on Space and Enter, a field takes one line, a group box is named by
// its legend.
val CreateElement(const Control& c) {
  switch (c.cls) {
    case ControlClass::TButton: {
      val button = dom::Create("button");
      button.set("type", dom::Text("button"));
      button.set("textContent", dom::Text(c.text));
      return button;
    }
    case ControlClass::TGroupBox: {
      val box = dom::Create("fieldset");
      val legend = dom::Create("legend");
      legend.set("textContent", dom::Text(c.text));
      box.call<void>("append", legend);
      return box;
    }
    case ControlClass::TLabel: {
      // One line of caption, its text as high as the label, so it stands where the layout says.
      val label = dom::Create("label");
      label.set("textContent", dom::Text(c.text));
      label["style"].set("lineHeight", Pixels(c.height));
      if (!c.buddy.empty()) label.set("htmlFor", dom::Text(c.buddy));
      return label;
    }
    case ControlClass::TEdit: {
      // Any text, of any length, as typed: no spelling marks and no suggestions from earlier input.
      val edit = dom::Create("input");
      edit.set("value", dom::Text(c.text));
      edit.set("spellcheck", false);
      dom::SetAttribute(edit, "autocomplete", "off");
      return edit;
    }
    case ControlClass::TMemo: {
      val memo = dom::Create("textarea");
      memo.set("value", dom::Text(c.text));
      memo.set("spellcheck", false);
      return memo;
    }
  }
  return val::undefined();
}

// The form's font: the system's own if it has it, else the file the site ships beside the page,
// if any; the browser's sans font otherwise.
void AddFormFont() {
  const std::string family(layout::kForm1.fontFamily);
  std::string sources = "local(\"" + family + "\")";
  if (const std::string_view file = TAMVELO_WEB_FONT_FILE; !file.empty()) {
    sources += ",url(\"" + std::string(file) + "\")";
  }
  val face = val::global("FontFace").new_(dom::Text(family), sources);
  val::global("document")["fonts"].call<void>("add", face);
}

// A click, or Space or Enter on the focused button, which the browser turns into one.
template <std::size_t kHandler>
EM_BOOL OnButtonClick(int, const EmscriptenMouseEvent*, void* form) {
  static_cast<WebForm*>(form)->Click<kHandler>();
  return EM_FALSE;
}

template <std::size_t kHandler>
void BindClick(WebForm* form) {
  const std::string selector = "#" + std::string(layout::kClickHandlers[kHandler].button);
  emscripten_set_click_callback(selector.c_str(), form, EM_FALSE, &OnButtonClick<kHandler>);
}

template <std::size_t... kHandlers>
void BindClicks(WebForm* form, std::index_sequence<kHandlers...>) {
  (BindClick<kHandlers>(form), ...);
}

}  // namespace

WebForm::WebForm() : root_(dom::Create("main")) {
  const layout::Form& form = layout::kForm1;
  AddFormFont();
  val::global("document").set("title", dom::Text(form.caption));
  root_.set("id", dom::Text(form.name));
  root_["style"].set("cssText", dom::Text("width:" + Pixels(form.clientWidth) +
                                          ";height:" + Pixels(form.clientHeight) +
                                          ";font:" + Pixels(form.fontPixelHeight) + " \"" +
                                          std::string(form.fontFamily) + "\",sans-serif"));

  elements_.reserve(layout::kControls.size());
  for (const Control& c : layout::kControls) {
    val element = CreateElement(c);
    element.set("id", dom::Text(c.name));
    val style = element["style"];
    style.set("left", Pixels(c.left));
    style.set("top", Pixels(c.top));
    style.set("width", Pixels(c.width));
    style.set("height", Pixels(c.height));
    if (!c.accessibleName.empty()) dom::SetAttribute(element, "aria-label", c.accessibleName);
    // The layout lists parents before their children and each parent's controls in tab order,
    // so the page's order is the designed tab chain.
    const std::size_t parent = layout::IndexOf(c.parent);
    (parent < elements_.size() ? elements_[parent] : root_).call<void>("append", element);
    elements_.push_back(element);
  }

  val::global("document")["body"].call<void>("prepend", root_);
  BindClicks(this, std::make_index_sequence<layout::kClickHandlers.size()>());
  elements_[layout::IndexOf(layout::FirstFocus())].call<void>("focus");
}

FieldRef WebForm::FindField(std::string_view name) {
  const std::size_t index = layout::IndexOf(name);
  if (index == elements_.size() || layout::kControls[index].cls != ControlClass::TEdit) return {};
  return {&elements_[index]};
}

std::string WebForm::GetText(FieldRef field) {
  return (*static_cast<val*>(field.handle))["value"].as<std::string>();
}

void WebForm::SetText(FieldRef field, std::string_view text) {
  static_cast<val*>(field.handle)->set("value", dom::Text(text));
}

void WebForm::EmptyOutput() { elements_[layout::IndexOf("_out")].set("value", dom::Text("")); }

void WebForm::AppendOutputLine(std::string_view line) {
  val& out = elements_[layout::IndexOf("_out")];
  std::string text = out["value"].as<std::string>();
  if (!text.empty()) text += '\n';
  text += line;
  out.set("value", text);
}

template <std::size_t kHandler>
void WebForm::Click() {
  // The one place where an error leaving a command is caught; no exception reaches the page's
  // script. The handler is known when this is compiled, so its command is a direct call: the
  // first tier of WebKit's WebAssembly lets an exception pass a try block that ends in a call
  // through a function pointer.
  try {
    layout::kClickHandlers[kHandler].run(*this);
  } catch (...) {
    ShowStandardErrorReport(root_, std::current_exception());
  }
}

}  // namespace tamvelo
