// Writes the designed window (tests/support/designed_layout.h) as JSON for the page tests, which
// hold the page's controls against it, with the room the layout gives each caption.
#include <cstddef>
#include <iostream>
#include <string_view>

#include "tests/support/designed_layout.h"
#include "tests/web/json_text.h"

namespace {

// Turns an enumerator into the string the JSON carries for it; a value outside the five cases
// leaves the switch and gives an empty string.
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
  using namespace tamvelo::testing;
  {
    JsonObject layout(std::cout);
    layout.Array("controls", tamvelo::designed::Controls(),
                 [](std::ostream& out, const tamvelo::layout::Control& c) {
                   const std::size_t index = tamvelo::layout::IndexOf(c.name);
                   const tamvelo::layout::Span room =
                       index < tamvelo::layout::kControls.size()
                           ? tamvelo::layout::CaptionRoom(tamvelo::layout::kControls[index])
                           : tamvelo::layout::Span{};
                   JsonObject(out)
                       .Text("name", c.name)
                       .Text("class", ClassName(c.cls))
                       .Text("parent", c.parent)
                       .Number("left", c.left)
                       .Number("top", c.top)
                       .Number("width", c.width)
                       .Number("height", c.height)
                       .Text("text", c.text)
                       .Text("accessibleName", c.accessibleName)
                       .Number("captionRoomLeft", room.left)
                       .Number("captionRoomRight", room.right);
                 });
    layout.Array("tabChain", tamvelo::designed::kTabChain, WriteJsonString);
    layout.Text("firstFocus", tamvelo::designed::kFirstFocus);
  }
  std::cout << '\n';
}
