#pragma once

#include <QString>

namespace tamvelo {

// The title of a program at that path, by the rule of window/title/application_title.h with Qt's
// case mapping.
QString ApplicationTitle(const QString& executablePath);

}  // namespace tamvelo
