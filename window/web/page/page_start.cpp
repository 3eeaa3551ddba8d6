// The page's start: the form's behaviour, and the first-line rule for pastes into its fields.
#include <array>
#include <cstddef>
#include <string_view>

#include "text/first_line.h"
#include "window/web/page/dom.h"
#include "window/web/page/web_form.h"

namespace {

// Where the page hands over a paste piece by piece; a piece's length is whatever it takes to
// find an ordinary line's end at once, and a huge paste costs no more memory than this.
std::array<char16_t, 4096> pastePiece;

// How much of `piece` belongs to the first line: all of it while the line goes on.
std::size_t FirstLineLength(const char16_t* piece, std::size_t length) {
  return tamvelo::FirstLine(std::u16string_view(piece, length)).size();
}

}  // namespace

// Called by the page's script once the module is up. Not a main: the runtime ends a main that
// returns by throwing, which costs the page's first answer milliseconds.
extern "C" void tamvelo_start_page() {
  tamvelo_listen_for_pastes(pastePiece.data(), pastePiece.size(), &FirstLineLength);
  // The page owns the form for as long as it is open; its buttons call back into it.
  new tamvelo::WebForm();
}
