#include "window/qt/application_setup.h"

#include <QApplication>

#include "window/qt/desktop_identity.h"
#include "window/qt/error_box_accessibility.h"
#include "window/qt/form_font.h"
#include "window/qt/qt_translations.h"

namespace tamvelo {

void SetUpApplication(QApplication& application) {
  LoadQtTranslations(application);
  SetUpDesktopIdentity();
  InstallErrorBoxAccessibility();
  SetUpFonts();
}

}  // namespace tamvelo
