#include "window/qt/application_setup.h"

#include <QApplication>

#include "window/qt/accessible_roles.h"
#include "window/qt/desktop_identity.h"
#include "window/qt/form_font.h"
#include "window/qt/qt_translations.h"

namespace tamvelo {

void SetUpApplication(QApplication& application) {
  LoadQtTranslations(application);
  SetUpDesktopIdentity();
  InstallAccessibleRoles();
  SetUpFonts();
}

}  // namespace tamvelo
