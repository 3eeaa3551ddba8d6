#pragma once

#include <QString>

namespace tamvelo {

// The title a program without a title of its own shows in its message boxes: the executable's file
// name without directory and without anything from its first "." on, its first character unchanged
// and the rest in lower case ("ReCHNER.EXE" gives "Rechner").
QString ApplicationTitle(const QString& executablePath);

}  // namespace tamvelo
