// Qt's own texts follow the user's language: run under a German locale, the coefficient field's
// context menu reads German.
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "gui_test_main.h"
#include "window/qt/tform1.h"

namespace {

// The texts of the menu the field opens on a right click, as the user sees them, without their
// shortcuts.
QStringList ContextMenuTexts(QLineEdit* field) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(field, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return {};
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
  }
  menu->close();
  return texts;
}

}  // namespace

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void field_context_menu_is_german() {
    tamvelo::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QVERIFY(field != nullptr);

    const QStringList texts = ContextMenuTexts(field);
    QVERIFY2(texts.contains(QStringLiteral("&Rückgängig")), qPrintable(texts.join(u", ")));
    QVERIFY2(texts.contains(QStringLiteral("&Kopieren")), qPrintable(texts.join(u", ")));
    QVERIFY2(texts.contains(QStringLiteral("Alles auswählen")), qPrintable(texts.join(u", ")));
  }
};

TAMVELO_GUI_TEST_MAIN(QtTextsTest)

#include "qt_texts_test.moc"
