#pragma once

#include <string>
#include <string_view>

namespace tamvelo {

// The title a program without a title of its own shows in its message boxes: the executable's file
// name without folder (any of `folderSeparators` ends one) and without anything from its first "."
// on, its first character unchanged and the rest in lower case ("ReCHNER.EXE" gives "Rechner"),
// by the platform's own mapping (PlatformLowerCase).
std::string ApplicationTitle(std::string_view executablePath, std::string_view folderSeparators);

}  // namespace tamvelo
