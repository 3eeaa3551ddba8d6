#include "window/title/application_title.h"

#include <cstddef>

#include "commands/utf8_characters.h"

namespace tamvelo {

std::string ApplicationTitle(std::string_view executablePath, std::string_view folderSeparators,
                             LowerCase lowerCase) {
  std::string_view name = executablePath;
  if (const auto separator = name.find_last_of(folderSeparators);
      separator != std::string_view::npos) {
    name.remove_prefix(separator + 1);
  }
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  // The first character is a code point, not a byte: "Ärger" keeps its "Ä" whole.
  const std::size_t first = AfterLeadingCharacters(name, 1);
  return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}

}  // namespace tamvelo
