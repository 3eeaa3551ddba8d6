/*
 * Picks by Qt platform name between returning and ending the process.
 */
#include "window/qt/wayland_exit.h"

#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>

namespace tamvelo {

int ExitAfterEventLoop(int status) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return status;
  // _exit writes out no stdio buffers, so pending output would be lost without this.
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace tamvelo
