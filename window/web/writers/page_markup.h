#pragma once

#include <string>
#include <string_view>

#include "window/layout/form_layout.h"

// The form as the page's HTML and style sheet, written at build time from the layout description
// (page_parts.cpp), so that the browser paints it before any script runs; the module
// then gives it its behaviour.
namespace tamvelo {

// Shown in place of the form where its script or module cannot be loaded or started, or where
// scripts are off. Plain text: no markup characters, nothing a CSS string would take apart.
inline constexpr std::string_view kLoadFailure =
    "Der Rechner konnte nicht geladen werden. Bitte laden Sie die Seite neu oder verwenden Sie "
    "einen anderen Browser.";
static_assert(kLoadFailure.find_first_of("<>&\"\\") == std::string_view::npos);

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
