#include "window/web/error_box.h"

#include <string>

#include "commands/error_report_text.h"
#include "window/web/dom.h"
#include "window/web/page_title.h"

namespace tamvelo {

using emscripten::val;

void ShowStandardErrorReport(val parent, const std::exception_ptr& error) {
  const std::string report = ErrorReportText(error);

  val box = dom::Create("dialog");
  dom::SetAttribute(box, "role", "alertdialog");
  dom::SetAttribute(box, "aria-labelledby", "ErrorBoxTitle");
  dom::SetAttribute(box, "aria-describedby", "ErrorBoxMessage");
  box.set("report", report);

  val title = dom::Create("h2");
  title.set("id", dom::Text("ErrorBoxTitle"));
  title.set("textContent", PageTitle(val::global("location")["pathname"].as<std::string>()));

  // Shown with its line breaks as they are: the display form decides where lines end.
  val message = dom::Create("p");
  message.set("id", dom::Text("ErrorBoxMessage"));
  message.set("textContent", ShownReportText(report));

  // A form of method "dialog" closes the box when OK is pressed, by Enter, Space or a click;
  // Escape closes a modal dialog by itself.
  val buttons = dom::Create("form");
  buttons.set("method", dom::Text("dialog"));
  val ok = dom::Create("button");
  ok.set("textContent", dom::Text("OK"));
  buttons.call<void>("append", ok);

  box.call<void>("append", title, message, buttons);
  parent.call<void>("append", box);
  box.call<void>("showModal");
  ok.call<void>("focus");
}

}  // namespace tamvelo
