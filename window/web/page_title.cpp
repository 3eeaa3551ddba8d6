#include "window/web/page_title.h"

#include <emscripten/val.h>

#include "window/title/application_title.h"

namespace tamvelo {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%C3%A4" back to the bytes of "ä"; a "%" without two hex digits stays as it is.
std::string PercentDecoded(std::string_view encoded) {
  std::string bytes;
  bytes.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%' && i + 2 < encoded.size()) {
      const int high = HexDigit(encoded[i + 1]);
      const int low = HexDigit(encoded[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    bytes.push_back(encoded[i]);
  }
  return bytes;
}

// The browser's own lower case mapping, the one the page's platform has.
std::string BrowserLowerCase(std::string_view utf8) {
  return emscripten::val(std::string(utf8)).call<std::string>("toLowerCase");
}

}  // namespace

std::string PageTitle(std::string_view pathname) {
  std::string path = PercentDecoded(pathname);
  if (path.empty() || path.back() == '/') path += "tamvelo.html";
  return ApplicationTitle(path, "/", BrowserLowerCase);
}

}  // namespace tamvelo
