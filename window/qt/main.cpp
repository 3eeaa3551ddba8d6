#include <QApplication>
#include <optional>

#include "window/qt/application_setup.h"
#include "window/qt/display_failure_guard.h"
#include "window/qt/session_bus.h"
#include "window/qt/tform1.h"
#include "window/qt/wayland_exit.h"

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
  return tamvelo::ExitAfterEventLoop(QApplication::exec());
}
