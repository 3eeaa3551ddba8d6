#include <QApplication>
#include <optional>

#include "window/qt/display_check.h"
#include "window/qt/tahoma_font.h"
#include "window/qt/tform1.h"

int main(int argc, char* argv[]) {
  std::optional<QApplication> application;
  {
    const tamvelo::DisplayFailureGuard guard;
    application.emplace(argc, argv);
  }
  tamvelo::SetUpFonts();

  tamvelo::TForm1 form;
  form.show();
  // Without a window manager nobody else gives the new window the keyboard.
  form.activateWindow();
  return QApplication::exec();
}
