#include "window/web/page/error_box_title.h"

#include <string_view>

#include "window/title/title_rule.h"
#include "window/web/page/dom.h"

namespace tamvelo {

namespace {

// The browser's own lower case mapping, the one the page's platform has.
std::string BrowserLowerCase(std::string_view utf8) {
  return dom::TakeText(tamvelo_lower_case(utf8.data(), utf8.size()));
}

}  // namespace

std::string ErrorBoxTitle() {
  return TitleFromFileName(dom::TakeText(tamvelo_page_path()), "/", BrowserLowerCase);
}

}  // namespace tamvelo
