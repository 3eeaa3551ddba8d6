#include "window/title/application_title.h"

#include <algorithm>
#include <cstddef>

#include "window/title/platform_lower_case.h"

namespace tamvelo {

namespace {

// The length of the UTF-8 sequence that `lead` starts; a stray byte counts as one character.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath, std::string_view folderSeparators) {
  std::string_view name = executablePath;
  if (const auto separator = name.find_last_of(folderSeparators);
      separator != std::string_view::npos) {
    name.remove_prefix(separator + 1);
  }
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  // The first character is a code point, not a byte: "Ärger" keeps its "Ä" whole.
  const std::size_t first =
      std::min(SequenceLength(static_cast<unsigned char>(name.front())), name.size());
  return std::string(name.substr(0, first)) + PlatformLowerCase(name.substr(first));
}

}  // namespace tamvelo
