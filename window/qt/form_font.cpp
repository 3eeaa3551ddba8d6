/*
 * Registers an optional font file, then makes the form's font the application's; the file comes
 * first so that the family name can resolve to it.
 */
#include "window/qt/form_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>

#include "window/layout/form_layout.h"
#include "window/qt/utf8_text.h"

namespace tamvelo {

QFont FormFont() {
  QFont font(ToQString(layout::kForm1.fontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(layout::kForm1.fontPixelHeight);
  return font;
}

void SetUpFonts() {
  const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QStringLiteral("wine/fonts/tahoma.ttf"));
  // An empty path means no data directory holds the file.
  if (!file.isEmpty()) QFontDatabase::addApplicationFont(file);
  QApplication::setFont(FormFont());
}

}  // namespace tamvelo
