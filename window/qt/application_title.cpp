/*
 * Converts between Qt strings and UTF-8 around the shared title rule, and supplies lower-casing by
 * Qt's Unicode mapping, which does not depend on the user's locale.
 */
#include "window/qt/application_title.h"

#include <QDir>

#include "window/qt/utf8_text.h"
#include "window/title/application_title.h"
#include "window/title/platform_lower_case.h"

namespace tamvelo {

std::string PlatformLowerCase(std::string_view utf8) {
  return ToQString(utf8).toLower().toStdString();
}

QString ApplicationTitle(const QString& executablePath) {
  // Qt writes "/" between folders on every platform.
  const std::string path = QDir::fromNativeSeparators(executablePath).toStdString();
  return QString::fromStdString(ApplicationTitle(path, "/"));
}

}  // namespace tamvelo
