// The page's start: the form, made from the layout description, and the first-line rule for the
// script that hands it the pastes.
#include <emscripten/bind.h>

#include <string>
#include <string_view>

#include "commands/first_line.h"
#include "window/web/web_form.h"

namespace {

std::string PastedFirstLine(const std::string& pasted) {
  return std::string(tamvelo::FirstLine(std::string_view(pasted)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(tamvelo_page) { emscripten::function("firstLine", &PastedFirstLine); }

int main() {
  // The page owns the form for as long as it is open; its buttons call back into it.
  new tamvelo::WebForm();
}
