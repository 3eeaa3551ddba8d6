// Writes one part of the page, made from the layout description, for the build to put together:
// `title` and `form` as HTML, `style FONT_FILE` as CSS, `characters` as UTF-8 text; each ends in
// a line break, which is also what has Node's output written out.
#include <iostream>
#include <string_view>

#include "window/web/writers/page_markup.h"

int main(int argc, char** argv) {
  const std::string_view part = argc > 1 ? argv[1] : "";
  if (part == "title") {
    std::cout << tamvelo::PageTitleMarkup() << '\n';
  } else if (part == "form") {
    std::cout << tamvelo::FormMarkup();
  } else if (part == "style") {
    std::cout << tamvelo::FormStyle(argc > 2 ? argv[2] : "") << '\n';
  } else if (part == "characters") {
    std::cout << tamvelo::ShownCharacters() << '\n';
  } else {
    std::cerr << "usage: page_parts title|form|style [FONT_FILE]|characters\n";
    return 2;
  }
}
