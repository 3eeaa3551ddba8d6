// Start-up: the main window from the layout, then the event loop until it is closed.
#include <objbase.h>
#include <windows.h>

#include <exception>

#include "window/win32/error_box.h"
#include "window/win32/form1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  // The user-interface thread, in a single-threaded apartment for the accessibility service.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  try {
    tamvelo::win32::Form1 form(instance);
    form.Show(showCommand);
    return form.RunMessageLoop();
  } catch (...) {
    tamvelo::win32::ShowStandardErrorReport(nullptr, std::current_exception());
    return 1;
  }
}
