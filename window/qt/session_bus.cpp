#include "window/qt/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

namespace tamvelo {

void PreventSessionBusAutolaunch() {
  // "disabled:" is GLib's way to say there is no bus; libdbus, which Qt uses, knows no such
  // transport and fails to connect the same way, without starting anything.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
  }
}

}  // namespace tamvelo
