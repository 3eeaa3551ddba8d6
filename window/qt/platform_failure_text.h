#pragma once

#include <QString>
#include <QStringList>

namespace tamvelo {

// The one German line that explains why no Qt platform plugin could start, from what Qt and its
// plugins said while trying (`messages`, in order) and Qt's final fatal text. It names each
// plugin's real cause: a display that is not set or does not answer, a plugin that is missing
// (with the Debian package that brings it), or one Qt does not know; and a platform forced through
// QT_QPA_PLATFORM when it kept Qt from another display.
QString PlatformFailureText(const QStringList& messages, const QString& fatalText);

}  // namespace tamvelo
