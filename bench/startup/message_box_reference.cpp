// The floor for the Windows program's start-up: the least a Win32 program can show, a message box,
// with the same manifest as tamvelo.exe. bench/startup/run-windows times both under Wine.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  MessageBoxW(nullptr, L"Tamvelo", L"Tamvelo", MB_OK);
  return 0;
}
