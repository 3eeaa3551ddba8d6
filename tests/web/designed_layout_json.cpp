// Writes the designed window (tests/support/designed_layout.h) as JSON for the page tests, which
// hold the page's controls against it.
#include <iostream>
#include <string_view>

#include "tests/support/designed_layout.h"
#include "tests/web/json_text.h"

namespace {

void Quoted(std::string_view text) { tamvelo::testing::WriteJsonString(std::cout, text); }

std::string_view ClassName(tamvelo::layout::ControlClass cls) {
  switch (cls) {
    using enum tamvelo::layout::ControlClass;
    case TButton:
      return "TButton";
    case TGroupBox:
      return "TGroupBox";
    case TLabel:
      return "TLabel";
    case TEdit:
      return "TEdit";
    case TMemo:
      return "TMemo";
  }
  return "";
}

}  // namespace

int main() {
  using tamvelo::designed::Controls;
  std::cout << "{\"controls\":[";
  const char* separator = "";
  for (const tamvelo::layout::Control& c : Controls()) {
    std::cout << separator << "{\"name\":";
    Quoted(c.name);
    std::cout << ",\"class\":";
    Quoted(ClassName(c.cls));
    std::cout << ",\"parent\":";
    Quoted(c.parent);
    std::cout << ",\"left\":" << c.left << ",\"top\":" << c.top << ",\"width\":" << c.width
              << ",\"height\":" << c.height << ",\"text\":";
    Quoted(c.text);
    std::cout << ",\"accessibleName\":";
    Quoted(c.accessibleName);
    std::cout << '}';
    separator = ",";
  }
  std::cout << "],\"tabChain\":[";
  separator = "";
  for (const std::string_view name : tamvelo::designed::kTabChain) {
    std::cout << separator;
    Quoted(name);
    separator = ",";
  }
  std::cout << "],\"firstFocus\":";
  Quoted(tamvelo::designed::kFirstFocus);
  std::cout << "}\n";
}
