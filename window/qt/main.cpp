#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <optional>

#include "window/qt/application_setup.h"
#include "window/qt/display_failure_guard.h"
#include "window/qt/tform1.h"

namespace {

// Ends the program with the event loop's `status`. On Wayland it ends at once, without tearing
// down the application: Qt 6.4's Wayland plugin can deadlock in that teardown (one of its event
// threads stops while it still holds a prepared read, so the other waits forever in
// wl_display_read_events, and the display's destructor waits forever for that thread). The
// program keeps nothing, so there is nothing to tear down for.
int ExitAfterEventLoop(int status) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return status;
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace

int main(int argc, char* argv[]) {
  tamvelo::PreventSessionBusAutolaunch();
  std::optional<QApplication> application;
  {
    const tamvelo::DisplayFailureGuard guard;
    application.emplace(argc, argv);
  }
  tamvelo::SetUpApplication(*application);

  tamvelo::TForm1 form;
  form.show();
  // Without a window manager nobody else gives the new window the keyboard.
  form.activateWindow();
  return ExitAfterEventLoop(QApplication::exec());
}
