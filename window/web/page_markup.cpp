#include "window/web/page_markup.h"

#include <exception>
#include <set>

#include "commands/error_report_text.h"
#include "commands/integer_text.h"
#include "commands/utf8_characters.h"
#include "solver/listing.h"
#include "window/title/application_title.h"
#include "window/web/error_box.h"

namespace tamvelo {

namespace {

using layout::Control;
using layout::ControlClass;

// Text as HTML shows it, also inside an attribute's quotes.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string Pixels(int value) { return std::to_string(value) + "px"; }

// The native element of each control class, so that the browser gives it its role, its keys and
// its focus: a button presses on Space and Enter, a field takes one line, a group box is named by
// its legend. A group box holds its own controls, listed after it.
void AppendControl(std::string& html, const Control& c) {
  std::string attributes = Attribute("id", c.name);
  if (!c.accessibleName.empty()) attributes += Attribute("aria-label", c.accessibleName);
  switch (c.cls) {
    case ControlClass::TButton:
      html += "<button type=\"button\"" + attributes + ">" + Escaped(c.text) + "</button>\n";
      return;
    case ControlClass::TGroupBox:
      html += "<fieldset" + attributes + "><legend>" + Escaped(c.text) + "</legend>\n";
      for (const Control& child : layout::kControls) {
        if (child.parent == c.name) AppendControl(html, child);
      }
      html += "</fieldset>\n";
      return;
    case ControlClass::TLabel:
      if (!c.buddy.empty()) attributes += Attribute("for", c.buddy);
      html += "<label" + attributes + ">" + Escaped(c.text) + "</label>\n";
      return;
    case ControlClass::TEdit:
      // Any text, of any length, as typed: no spelling marks and no suggestions from earlier
      // input.
      html += "<input" + attributes + Attribute("value", c.text) +
              " spellcheck=\"false\" autocomplete=\"off\">\n";
      return;
    case ControlClass::TMemo:
      html +=
          "<textarea" + attributes + " spellcheck=\"false\">" + Escaped(c.text) + "</textarea>\n";
      return;
  }
}

std::string FontRule() {
  return Pixels(layout::kForm1.fontPixelHeight) + " \"" + std::string(layout::kForm1.fontFamily) +
         "\",sans-serif";
}

}  // namespace

std::string PageTitleMarkup() { return "<title>" + Escaped(layout::kForm1.caption) + "</title>"; }

std::string FormMarkup() {
  std::string html = "<main" + Attribute("id", layout::kForm1.name) + " inert>\n";
  for (const Control& c : layout::kControls) {
    if (c.parent == layout::kForm1.name) AppendControl(html, c);
  }
  html +=
      "</main>\n<p id=\"LoadFailure\" role=\"alert\" hidden>" + Escaped(kLoadFailure) + "</p>\n";
  return html;
}

std::string FormStyle(std::string_view fontFile) {
  const std::string family(layout::kForm1.fontFamily);
  // The system's own font if it has it, else the file the site ships; the browser's sans font
  // for any character the file lacks.
  std::string css = "@font-face{font-family:\"" + family + "\";src:local(\"" + family + "\")";
  if (!fontFile.empty()) css += ",url(\"" + std::string(fontFile) + "\") format(\"woff2\")";
  css += "}\n";
  css += "#" + std::string(layout::kForm1.name) + ",#LoadFailure{font:" + FontRule() + "}\n";
  css += "#" + std::string(layout::kForm1.name) + "{width:" + Pixels(layout::kForm1.clientWidth) +
         ";height:" + Pixels(layout::kForm1.clientHeight) + "}\n";
  for (const Control& c : layout::kControls) {
    css += "#" + std::string(c.name) + "{left:" + Pixels(c.left) + ";top:" + Pixels(c.top) +
           ";width:" + Pixels(c.width) + ";height:" + Pixels(c.height);
    // One line of caption, its text as high as the label, so it stands where the layout says.
    if (c.cls == ControlClass::TLabel) css += ";line-height:" + Pixels(c.height);
    css += "}\n";
  }
  return css;
}

std::string ShownCharacters() {
  std::string texts(kLoadFailure);
  for (const Control& c : layout::kControls) texts.append(c.text);
  // A listing with a solution and one without, and the reports of both kinds of error, in full
  // and shortened.
  const TEquation one{1, 1, 1, 1};
  for (const std::string& line : Listing(one, {1, 2, 3, 14}, {2, 1, 1, 7})) texts.append(line);
  for (const std::string& line : Listing(one, one, one)) texts.append(line);
  try {
    StrToInt("x");
  } catch (...) {
    texts.append(
        ShownReportText(ErrorReportText(std::current_exception()) + std::string(500, 'x')));
  }
  texts.append(ErrorReportText(std::make_exception_ptr(0)));
  texts.append(kErrorBoxOk);
  texts.append(ApplicationTitle("tamvelo.html", "/",
                                [](std::string_view text) { return std::string(text); }));
  // Every number a field takes.
  texts.append("0123456789-");

  std::set<std::string_view> characters;
  for (std::string_view rest = texts; !rest.empty();) {
    const std::size_t length = AfterLeadingCharacters(rest, 1);
    characters.insert(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  std::string unique;
  for (const std::string_view character : characters) unique.append(character);
  return unique;
}

}  // namespace tamvelo
