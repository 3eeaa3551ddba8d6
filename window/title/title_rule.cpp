#include "window/title/title_rule.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/utf8_characters.h"

namespace tamvelo {

namespace {

// Unicode's white space in UTF-8: a name of these alone shows as a blank title.
constexpr std::array<std::string_view, 25> kBlanks{
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool IsBlank(std::string_view name) {
  while (!name.empty()) {
    const std::size_t length = AfterLeadingCharacters(name, 1);
    if (std::find(kBlanks.begin(), kBlanks.end(), name.substr(0, length)) == kBlanks.end())
      return false;
    name.remove_prefix(length);
  }
  return true;
}

}  // namespace

std::string TitleFromFileName(std::string_view executablePath, std::string_view folderSeparators,
                              LowerCase lowerCase) {
  std::string_view name = executablePath;
  if (const auto separator = name.find_last_of(folderSeparators);
      separator != std::string_view::npos) {
    name.remove_prefix(separator + 1);
  }
  name = name.substr(0, name.find('.'));
  if (IsBlank(name)) return std::string(kFallbackTitle);
  // The first character is a code point, not a byte: "Ärger" keeps its "Ä" whole.
  const std::size_t first = AfterLeadingCharacters(name, 1);
  return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}

}  // namespace tamvelo
