#pragma once

#include <string>
#include <string_view>

namespace tamvelo {

// UTF-8 text in lower case by the mapping of the toolkit that shows the title: Windows and Qt map
// letters beyond ASCII differently in places, and a title must read as the toolkit writes it.
using LowerCase = std::string (*)(std::string_view utf8);

// The title of the program as it ships ("tamvelo.exe", "tamvelo.html").
inline constexpr std::string_view kFallbackTitle = "tamvelo";

// The title a program without a title of its own shows in its message boxes: the executable's file
// name without folder (any of `folderSeparators` ends one) and without anything from its first "."
// on, its first character unchanged and the rest in lower case by `lowerCase` ("ReCHNER.EXE" gives
// "Rechner"). A name that leaves nothing to show, empty or of blanks alone (".html", " .html",
// a folder), gives kFallbackTitle, so that a box never stands without a title.
std::string TitleFromFileName(std::string_view executablePath, std::string_view folderSeparators,
                              LowerCase lowerCase);

}  // namespace tamvelo
