#include "text/utf8_characters.h"

namespace tamvelo {

namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::size_t AfterLeadingCharacters(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size(); ++offset) {
    if (StartsCharacter(text[offset]) && seen++ == count) break;
  }
  return offset;
}

std::size_t BeforeTrailingCharacters(std::string_view text, std::size_t count) {
  std::size_t offset = text.size();
  for (std::size_t seen = 0; offset > 0 && seen < count;) {
    --offset;
    if (StartsCharacter(text[offset])) ++seen;
  }
  return offset;
}

}  // namespace tamvelo
