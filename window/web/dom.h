#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace tamvelo::dom {

// Every text crosses to the page as std::string, which embind reads as UTF-8; a bare C string
// would be read as Latin-1 and spoil "ö".
inline emscripten::val Text(std::string_view utf8) { return emscripten::val(std::string(utf8)); }

inline emscripten::val Create(std::string_view tag) {
  return emscripten::val::global("document").call<emscripten::val>("createElement", Text(tag));
}

inline void SetAttribute(emscripten::val& element, std::string_view name, std::string_view value) {
  element.call<void>("setAttribute", Text(name), Text(value));
}

}  // namespace tamvelo::dom
