#include "window/web/writers/page_markup.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <vector>

#include "commands/error_report_text.h"
#include "commands/integer_text.h"
#include "solver/listing.h"
#include "text/utf8_characters.h"
#include "window/title/title_rule.h"
#include "window/web/page/error_box.h"
#include "window/web/page/page_elements.h"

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
      // Like the fields, not brought back by a browser after Reload or Back: a listing brought
      // back beside fields that came back as written would show a solution of other numbers.
      html += "<textarea" + attributes + " spellcheck=\"false\" autocomplete=\"off\">" +
              Escaped(c.text) + "</textarea>\n";
      return;
  }
}

// The element of the message for a page that cannot start, which load_failure.js shows.
constexpr std::string_view kLoadFailureId = "LoadFailure";

// The smallest width and height of a control a finger aims at, in CSS pixels.
constexpr int kSmallestTarget = 24;

// A length of the layout in the form's font size, so that it grows with the text.
std::string Ems(int pixels) {
  char ems[32];
  std::snprintf(ems, sizeof ems, "%.3fem",
                static_cast<double>(pixels) / layout::kForm1.fontPixelHeight);
  return ems;
}

// A field or button at least as large as a finger's target needs, and a caption as high as
// designed, both in the form's font size.
std::string MinimumHeight(const Control& c) {
  if (c.cls == ControlClass::TLabel) return Ems(c.height);
  return "max(" + Pixels(kSmallestTarget) + "," + Ems(c.height) + ")";
}

// The controls of `parent` in bands across one axis, from the start: a control joins the band
// its span overlaps, and within a band the controls stand in order along the other axis.
std::vector<std::vector<const Control*>> Bands(std::string_view parent, bool acrossColumns) {
  const auto start = [&](const Control* c) { return acrossColumns ? c->left : c->top; };
  const auto end = [&](const Control* c) {
    return acrossColumns ? c->left + c->width : c->top + c->height;
  };
  const auto along = [&](const Control* c) { return acrossColumns ? c->top : c->left; };
  std::vector<const Control*> children;
  for (const Control& c : layout::kControls) {
    if (c.parent == parent) children.push_back(&c);
  }
  const auto byStart = [&](const Control* a, const Control* b) { return start(a) < start(b); };
  std::stable_sort(children.begin(), children.end(), byStart);
  std::vector<std::vector<const Control*>> bands;
  int bandEnd = 0;
  for (const Control* c : children) {
    if (bands.empty() || start(c) >= bandEnd) {
      bands.emplace_back();
      bandEnd = end(c);
    }
    bands.back().push_back(c);
    bandEnd = std::max(bandEnd, end(c));
  }
  const auto byAlong = [&](const Control* a, const Control* b) { return along(a) < along(b); };
  for (auto& band : bands) std::stable_sort(band.begin(), band.end(), byAlong);
  return bands;
}

// The form on a screen narrower than it, a touch screen, or where its text no longer fits the
// designed places: one column, the form's own columns one below the other, and in each group box
// its rows one below the other, each row's caption on a line of its own above its fields, which
// share the width. Sizes follow the text. `form` selects the form the rules apply to.
std::string StackedStyle(const std::string& form) {
  std::string css = form + "{display:grid;align-content:start;gap:8px;box-sizing:border-box;" +
                    "width:auto;max-width:" + Ems(layout::kForm1.clientWidth) +
                    ";height:auto;margin:0 auto;padding:8px}\n";
  css += form + ">:is(button,fieldset)," + form +
         " fieldset>:is(label,input,textarea){position:relative;left:auto;top:auto;width:auto;" +
         "height:auto}\n";
  css += form + " label{line-height:normal;align-self:center;justify-content:flex-start}\n";
  // The group's caption as the browser draws a group box's own: above the rows, as high as its
  // text, the frame through its middle.
  css += form + " fieldset{display:grid;gap:4px;padding:4px 8px 8px;border:1px solid #a0a0a0;" +
         "border-radius:3px}" + form + " fieldset::before{content:none}\n";
  css += form + " legend{position:static;line-height:normal}\n";
  int order = 0;
  for (const auto& column : Bands(layout::kForm1.name, true)) {
    for (const Control* c : column) {
      css += form + " #" + std::string(c->name) + "{order:" + std::to_string(++order);
      if (c->cls != ControlClass::TGroupBox) css += ";min-height:" + MinimumHeight(*c);
      css += "}\n";
    }
  }
  for (const Control& box : layout::kControls) {
    if (box.cls != ControlClass::TGroupBox) continue;
    // Which of the fields' columns hold nothing but captions, which take only the room they need.
    std::vector<bool> captionsOnly;
    int line = 0;
    std::string places;
    for (const auto& row : Bands(box.name, false)) {
      auto cell = row.begin();
      if ((*cell)->cls == ControlClass::TLabel && !(*cell)->buddy.empty()) {
        places += form + " #" + std::string((*cell)->name) + "{grid-row:" + std::to_string(++line) +
                  ";grid-column:1/-1}\n";
        ++cell;
      }
      ++line;
      for (std::size_t column = 0; cell != row.end(); ++cell, ++column) {
        const bool caption = (*cell)->cls == ControlClass::TLabel;
        if (column == captionsOnly.size()) captionsOnly.push_back(caption);
        captionsOnly[column] = captionsOnly[column] && caption;
        places += form + " #" + std::string((*cell)->name) + "{grid-row:" + std::to_string(line) +
                  ";grid-column:" + std::to_string(column + 1) +
                  ";min-height:" + MinimumHeight(**cell) + "}\n";
      }
    }
    css += form + " #" + std::string(box.name) + "{grid-template-columns:";
    for (const bool caption : captionsOnly) {
      css += caption ? " auto" : " minmax(" + Pixels(kSmallestTarget) + ",1fr)";
    }
    css += "}\n" + places;
  }
  return css;
}

std::string FontRule() {
  return Pixels(layout::kForm1.fontPixelHeight) + " \"" + std::string(layout::kForm1.fontFamily) +
         "\",sans-serif";
}

// How the message stands in place of the form, until then out of sight.
std::string FailureStyle() {
  return "display:block;margin:auto;max-width:32em;padding:12px 16px;font:" + FontRule() +
         ";background:ButtonFace;color:ButtonText;animation:tamvelo-failed 0s 3s " +
         "forwards;visibility:hidden";
}

}  // namespace

std::string PageTitleMarkup() { return "<title>" + Escaped(layout::kForm1.caption) + "</title>"; }

std::string FormMarkup() {
  // The message comes first, so that a page cut short anywhere in the form still holds it; the
  // style sheet keeps it out of sight until the form has had time to start.
  std::string html = "<p" + Attribute("id", kLoadFailureId) + " role=\"alert\">" +
                     Escaped(kLoadFailure) + "</p>\n<main" + Attribute("id", layout::kForm1.name) +
                     " inert>\n";
  for (const Control& c : layout::kControls) {
    if (c.parent == layout::kForm1.name) AppendControl(html, c);
  }
  // A polite live region, so the line waits for what the reader is saying and then follows it.
  // A plain section, not a status: Orca 48 drops a text change that follows another of the same
  // page within a tenth of a second, as the output's own change does, unless it comes from a
  // section marked live.
  html += "<div" + Attribute("id", kSpokenResultId) +
          " aria-live=\"polite\" aria-atomic=\"true\"></div>\n";
  html += "</main>\n";
  return html;
}

std::string FormStyle(std::string_view fontFile) {
  const std::string family(layout::kForm1.fontFamily);
  // The system's own font if it has it, else the file the site ships; the browser's sans font
  // for any character the file lacks.
  std::string css = "@font-face{font-family:\"" + family + "\";src:local(\"" + family + "\")";
  if (!fontFile.empty()) css += ",url(\"" + std::string(fontFile) + "\") format(\"woff2\")";
  css += "}\n";
  const std::string form = "#" + std::string(layout::kForm1.name);
  const std::string failure = "#" + std::string(kLoadFailureId);
  css += form + "{font:" + FontRule() + "}\n";
  // Where the page cannot start, its message stands in place of the form.
  css += failure + "{" + FailureStyle() + "}\n";
  css += form + "{width:" + Pixels(layout::kForm1.clientWidth) +
         ";height:" + Pixels(layout::kForm1.clientHeight) + "}\n";
  for (const Control& c : layout::kControls) {
    css += "#" + std::string(c.name) + "{left:" + Pixels(c.left) + ";top:" + Pixels(c.top) +
           ";width:" + Pixels(c.width) + ";height:" + Pixels(c.height);
    // One line of caption, its text as high as the label, so it stands where the layout says.
    if (c.cls == ControlClass::TLabel) css += ";line-height:" + Pixels(c.height);
    css += "}\n";
  }
  css += "@media (max-width:" + Pixels(layout::kForm1.clientWidth - 1) + "),(pointer:coarse){\n" +
         StackedStyle(form) + "}\n";
  // The page's script puts the form in this class where its text, as the reader's settings set
  // it, no longer fits the designed places.
  css += StackedStyle(form + "." + std::string(kFlowingClass));
  // Text that a touch screen does not zoom into when a field takes the focus.
  css += "@media (pointer:coarse){" + form + "{font-size:16px}}\n";
  // The message stands in place of the form, in every arrangement: both share the page's one
  // cell. Until the form starts, the message waits unseen; a form still inert after a few seconds
  // did not start, whatever stopped its scripts (a host's policy, a visit cut short), and gives
  // way to the message. One that starts later comes back. The failure script shows the message
  // at once where it sees the start fail, and the browser where scripts are off.
  css += "body>" + failure + ",body>" + form + "{grid-area:1/1}\n";
  css += "@keyframes tamvelo-unstarted{to{visibility:hidden}}\n";
  css += "@keyframes tamvelo-failed{to{visibility:visible}}\n";
  css += form + "[inert]{animation:tamvelo-unstarted 0s 3s forwards}\n";
  css += "body:has(>" + form + ":not([inert]))>" + failure + "{display:none}\n";
  css += "body:has(>" + form + "[hidden])>" + failure + "{animation:none;visibility:visible}\n";
  // A page cut short before its form holds the message in part at most: the style sheet shows it
  // whole in its place.
  css += "body:not(:has(>" + form + "))>" + failure + "{display:none}\n";
  css += "body:not(:has(>" + form + "))::before{content:\"" + std::string(kLoadFailure) +
         "\";grid-area:1/1;" + FailureStyle() + "}\n";
  css += form + "[hidden]{display:none}@media (scripting:none){" + form + "{display:none}" +
         failure + "{animation:none;visibility:visible}}\n";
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
  texts.append(TitleFromFileName("tamvelo.html", "/",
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
