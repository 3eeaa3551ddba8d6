#include "window/qt/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

namespace tamvelo {

namespace {

// The id of the desktop entry, data/org.tamvelo.Tamvelo.desktop, and the name of its icon.
constexpr auto kDesktopId = "org.tamvelo.Tamvelo";

// The icon drawn at build time in each size the build listed in TAMVELO_ICON_SIZES.
QIcon BuiltInIcon() {
  QIcon icon;
  for (const int size : {TAMVELO_ICON_SIZES}) {
    icon.addFile(QStringLiteral(":/tamvelo/tamvelo-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace

void SetUpDesktopIdentity() {
  const QString id = QString::fromLatin1(kDesktopId);
  // Qt's X11 backend takes the window class from the application name, its Wayland backend the
  // app id from the desktop file name.
  QGuiApplication::setApplicationName(id);
  QGuiApplication::setDesktopFileName(id);
  // Looks up only this one name; the theme's SVG is used only where Qt's SVG icon engine is
  // installed, otherwise its PNGs or the built-in icon.
  QGuiApplication::setWindowIcon(QIcon::fromTheme(id, BuiltInIcon()));
}

}  // namespace tamvelo
