#pragma once

#include <cstddef>
#include <string_view>

namespace tamvelo {

// Counting characters (Unicode code points) in UTF-8 text, so that a cut never splits one. Each
// walks only as far as the count needs, however long the text.

// The byte offset after the first `count` characters of `text`, or text.size() if it has no more.
std::size_t AfterLeadingCharacters(std::string_view text, std::size_t count);

// The byte offset where the last `count` characters of `text` begin, or 0 if it has no more.
std::size_t BeforeTrailingCharacters(std::string_view text, std::size_t count);

}  // namespace tamvelo
