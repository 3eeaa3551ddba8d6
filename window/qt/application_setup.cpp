#include "window/qt/application_setup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "window/layout/form_layout.h"
#include "window/qt/form_font.h"
#include "window/qt/tform1.h"
#include "window/qt/utf8_text.h"

namespace tamvelo {

namespace {

// The id of the desktop entry, data/org.tamvelo.Tamvelo.desktop, and its StartupWMClass.
constexpr auto kDesktopId = "org.tamvelo.Tamvelo";

// Qt's own texts (context menus, standard buttons) in the language of the user's locale, from Qt's
// catalogue for that language alone; nothing happens when there is none.
void LoadQtTranslations(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

// The icon drawn at build time in each size the build listed in TAMVELO_ICON_SIZES.
QIcon BuiltInIcon() {
  QIcon icon;
  for (const int size : {TAMVELO_ICON_SIZES}) {
    icon.addFile(QStringLiteral(":/tamvelo/tamvelo-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

// Assistive technology names the program as its window is named. Its windows belong to the
// desktop entry: Qt's Wayland backend takes the app id from the desktop file name, its X11 backend
// the window class from the instance name in RESOURCE_NAME (the ICCCM's variable) and the
// application name. The icon is the program's own, drawn from the same picture as the theme's:
// looking it up in the icon theme would read the theme's whole index before the first paint, and a
// dock that knows the desktop entry shows the entry's icon anyway.
void SetUpDesktopIdentity() {
  QGuiApplication::setApplicationName(ToQString(layout::kForm1.caption));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  qputenv("RESOURCE_NAME", kDesktopId);
  QGuiApplication::setWindowIcon(BuiltInIcon());
}

// The main window is announced as an application window (a frame), not as a plain pane.
QAccessibleInterface* MainWindowRole(const QString& className, QObject* object) {
  if (className != QLatin1String(TForm1::staticMetaObject.className())) return nullptr;
  auto* form = qobject_cast<TForm1*>(object);
  return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

void PreventSessionBusAutolaunch() {
  // "disabled:" is GLib's way to say there is no bus; libdbus, which Qt uses, knows no such
  // transport and fails to connect the same way, without starting anything.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
  }
}

void SetUpApplication(QApplication& application) {
  LoadQtTranslations(application);
  SetUpDesktopIdentity();
  QAccessible::installFactory(MainWindowRole);
  SetUpFonts();
}

}  // namespace tamvelo
