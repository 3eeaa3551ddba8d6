// Field texts as people really enter them: pasted with line breaks, or a pasted megabyte that ends
// in the error report.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <memory>

#include "gui_test_main.h"
#include "shown_form.h"
#include "tests/paste_cases.h"
#include "window/qt/error_message_box.h"
#include "window/qt/tform1.h"
#include "window/qt/utf8_text.h"

using tamvelo::ToQString;

namespace {

// How a paste reaches a field.
enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, MiddleButton };

}  // namespace

Q_DECLARE_METATYPE(PasteWay)

class FieldTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { OpenShownForm(watch_, form_); }
  void cleanup() { CloseShownForm(watch_, form_); }

  void a_field_that_does_not_convert_shows_the_error_box_and_changes_nothing() {
    Click("Button1");
    Field("Edit10")->setFocus();
    Field("Edit10")->selectAll();
    QTest::keyClicks(Field("Edit10"), QStringLiteral("1-2"));
    QString text, title;
    bool errorIcon = false;
    watch_->Expect([&](QWidget* modal) {
      auto* box = qobject_cast<tamvelo::ErrorMessageBox*>(modal);
      QVERIFY(box != nullptr);
      text = box->text();
      title = box->windowTitle();
      const auto* icon = box->findChild<QLabel*>("icon");
      errorIcon = icon != nullptr && !icon->pixmap().isNull() &&
                  icon->pixmap().toImage() ==
                      box->style()
                          ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                          .pixmap(icon->pixmap().size())
                          .toImage();
      QTest::keyClick(box, Qt::Key_Return);
    });
    Click("Button1");

    QCOMPARE(text, QStringLiteral("'1-2' ist kein gültiger Integerwert."));
    QCOMPARE(title, QStringLiteral("tamvelo_qt_field_texts_tests"));
    QVERIFY(errorIcon);
    QCOMPARE(Field("Edit10")->text(), QStringLiteral("1-2"));
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
  }

  void a_megabyte_field_shows_its_ends_and_ctrl_c_copies_all_of_the_report() {
    Click("Button1");
    const QString huge(1'000'000, u'9');
    Field("Edit5")->setText(huge);
    const QStringList fields = FieldTexts(*form_);
    QString shown, copied;
    QSize boxSize;
    bool unchangedWhileShown = false;
    watch_->Expect([&](QWidget* modal) {
      auto* box = qobject_cast<tamvelo::ErrorMessageBox*>(modal);
      QVERIFY(box != nullptr);
      shown = box->text();
      boxSize = box->frameGeometry().size();
      unchangedWhileShown = FieldTexts(*form_) == fields && OutputLines(*form_) == kAllOnesListing;
      QGuiApplication::clipboard()->clear();
      QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      box->accept();
    });
    Click("Button1");

    const QString end = QStringLiteral("' ist kein gültiger Integerwert.");
    QCOMPARE(shown, "'" + QString(198, u'9') + u'…' + QString(167, u'9') + end);
    const QSize screen = form_->screen()->availableGeometry().size();
    QVERIFY(boxSize.width() <= screen.width() && boxSize.height() <= screen.height());
    // Compared without printing: a failure would dump a megabyte.
    QCOMPARE(copied.size(), 1 + huge.size() + end.size());
    QVERIFY(copied == "'" + huge + end);
    QVERIFY(unchangedWhileShown);
    QVERIFY(FieldTexts(*form_) == fields);
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
  }

  void a_paste_keeps_the_first_line_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<PasteWay>("way");
    const std::pair<const char*, PasteWay> ways[] = {{"ctrl_v", PasteWay::CtrlV},
                                                     {"shift_insert", PasteWay::ShiftInsert},
                                                     {"context_menu", PasteWay::ContextMenu},
                                                     {"middle_button", PasteWay::MiddleButton}};
    for (const tamvelo::testing::PasteCase& row : tamvelo::testing::PasteCases()) {
      for (const auto& [wayName, way] : ways) {
        QTest::addRow("%s/%s", row.name, wayName)
            << ToQString(row.pasted) << ToQString(row.kept) << way;
      }
    }
  }

  void a_paste_keeps_the_first_line() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(PasteWay, way);
    QLineEdit* edit = Field("Edit1");
    edit->setFocus();
    edit->selectAll();
    switch (way) {
      case PasteWay::CtrlV:
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
      case PasteWay::ShiftInsert:
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case PasteWay::ContextMenu:
        QGuiApplication::clipboard()->setText(pasted);
        PasteFromContextMenu(edit);
        break;
      case PasteWay::MiddleButton:
        if (!QGuiApplication::clipboard()->supportsSelection()) {
          QSKIP("this platform has no selection to paste with the middle button");
        }
        QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
        edit->clear();
        QTest::mouseClick(edit, Qt::MiddleButton);
        break;
    }
    QCOMPARE(edit->text(), kept);
  }

  void a_pasted_number_with_a_line_break_is_read_as_that_number() {
    QGuiApplication::clipboard()->setText(QStringLiteral("5\n"));
    Field("Edit1")->setFocus();
    Field("Edit1")->selectAll();
    QTest::keyClick(Field("Edit1"), Qt::Key_V, Qt::ControlModifier);
    Click("Button1");
    QCOMPARE(OutputLines(*form_).first(), QStringLiteral("I:5x + 1y + 1z = 1"));
  }

  void a_text_set_or_typed_keeps_its_line_breaks() {
    Field("Edit2")->setText(QStringLiteral("5\n6\r7"));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("5\n6\r7"));
    QTest::keyClicks(Field("Edit2"), QStringLiteral("8"));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("5\n6\r78"));
  }

 private:
  QLineEdit* Field(const char* name) { return form_->findChild<QLineEdit*>(name); }
  void Click(const char* name) {
    QTest::mouseClick(form_->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  // Opens the field's context menu as the menu key does and chooses its paste entry.
  static void PasteFromContextMenu(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
    }
    QVERIFY(paste != nullptr && paste->isEnabled());
    paste->trigger();
    menu->close();
  }

  std::unique_ptr<ModalDialogWatch> watch_;
  std::unique_ptr<tamvelo::TForm1> form_;
};

TAMVELO_GUI_TEST_MAIN(FieldTextsTest)
#include "field_texts_test.moc"
