#pragma once

#include <string>
#include <string_view>

#include "window/layout/form_layout.h"

// The form as the page's HTML and style sheet, written at build time from the layout description
// (window/web/page_parts.cpp), so that the browser paints it before any script runs; the module
// then gives it its behaviour.
namespace tamvelo {

// Shown in place of the form where its script or module cannot be loaded or started, or where
// scripts are off. Plain text: no markup characters, nothing a CSS string would take apart.
inline constexpr std::string_view kLoadFailure =
    "Der Rechner konnte nicht geladen werden. Bitte laden Sie die Seite neu oder verwenden Sie "
    "einen anderen Browser.";
static_assert(kLoadFailure.find_first_of("<>&\"\\") == std::string_view::npos);

// The element whose text a screen reader speaks when it changes, wherever the focus is: the result
// line of each calculation. It is not shown; the output area shows the line.
inline constexpr std::string_view kSpokenResultId = "SpokenResult";

// The last control of the page's tab chain below `parent`: the page holds each group box's
// controls inside it, so the chain runs through a group box's own chain where the box stands.
constexpr std::string_view LastInTabChain(std::string_view parent = layout::kForm1.name) {
  std::string_view last;
  for (const layout::Control& c : layout::kControls) {
    if (c.parent != parent || c.tabOrder < 0) continue;
    if (c.cls != layout::TGroupBox) {
      last = c.name;
    } else if (const std::string_view inner = LastInTabChain(c.name); !inner.empty()) {
      last = inner;
    }
  }
  return last;
}

// The page's title, the form and the message for a page that cannot start, as HTML. The form
// takes no input until the module starts it.
std::string PageTitleMarkup();
std::string FormMarkup();

// Every control's place, the form's font and, where `fontFile` names one, the font file the site
// ships for it.
std::string FormStyle(std::string_view fontFile);

// Every character the page shows of its own: captions, listings, the error box's texts and the
// message above, each once, for the font's subset.
std::string ShownCharacters();

}  // namespace tamvelo
