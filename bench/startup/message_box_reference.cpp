// The least a Win32 program can show, a message box, with the same manifest as tamvelo.exe: beside
// the same-controls floor in bench/startup/run-windows, what Wine itself costs a start.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  MessageBoxW(nullptr, L"Tamvelo", L"Tamvelo", MB_OK);
  return 0;
}
