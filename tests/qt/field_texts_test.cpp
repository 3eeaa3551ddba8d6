// Field texts as people really enter them: pasted with line breaks, or a pasted megabyte that ends
// in the error report.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "commands/error_report_text.h"
#include "gui_test_main.h"
#include "shown_form.h"
#include "tests/conversion_error_cases.h"
#include "tests/paste_cases.h"
#include "window/qt/tform1.h"
#include "window/qt/utf8_text.h"

using tamvelo::ToQString;

namespace {

// How a paste reaches a field.
enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, MiddleButton };

}  // namespace

// Lets a PasteWay travel in a QTest data column and come back through QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace and
// before the class that uses the type.
Q_DECLARE_METATYPE(PasteWay)

class FieldTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { OpenShownForm(watch_, form_); }
  void cleanup() { CloseShownForm(watch_, form_); }

  void a_field_that_does_not_convert_shows_the_error_box_and_changes_nothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    for (const tamvelo::testing::ConversionErrorCase& row :
         tamvelo::testing::ConversionErrorCases()) {
      QTest::newRow(row.name) << QString::fromUtf8(row.field) << ToQString(row.text);
    }
  }

  void a_field_that_does_not_convert_shows_the_error_box_and_changes_nothing() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QLineEdit* edit = Field(field.toUtf8().constData());
    // Calculates once with the untouched fields, so the output holds kAllOnesListing; the last
    // comparison can then tell a kept listing from an output that was cleared or rewritten.
    Click("Button1");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // The handler mostly gathers, and the checks follow after the click: a QVERIFY that fails
    // inside it returns from the handler alone, before the key that closes the box, and the test
    // would go on.
    QString text, title;
    bool errorIcon = false;
    bool okFocused = false;
    // Has to be set before the click, which comes back only when the box is closed; the watch's
    // timer runs the handler while the box is up.
    ExpectActiveBox([&](QMessageBox& box) {
      text = box.text();
      title = box.windowTitle();
      const QPixmap icon = box.iconPixmap();
      // icon() tells only the kind, so the picture is compared too, pixel by pixel. The style's
      // icon is asked for in the same logical size and ratio: a 64 pixel pixmap at ratio 2 asks
      // for 32 at ratio 2, where another ratio would give an image of other dimensions.
      errorIcon = box.icon() == QMessageBox::Critical && !icon.isNull() &&
                  icon.toImage() ==
                      box.style()
                          ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                          .pixmap(icon.deviceIndependentSize().toSize(), icon.devicePixelRatio())
                          .toImage();
      okFocused = QApplication::focusWidget() == box.button(QMessageBox::Ok);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Click("Button1");

    QCOMPARE(text, ToQString(tamvelo::testing::ConversionReport(typed.toStdString())));
    QCOMPARE(title, QStringLiteral("tamvelo_qt_field_texts_tests"));
    QVERIFY(errorIcon);
    QVERIFY(okFocused);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
  }

  void a_report_of_any_length_fits_its_box_and_ctrl_c_copies_all_of_it_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("closingKey");
    // A field of digits makes a run without spaces in the report, which the box breaks into
    // lines: the longest report the box shows whole holds the most of them.
    const qsizetype aroundTheField = ToQString(tamvelo::testing::ConversionReport("")).size();
    QTest::newRow("short") << QStringLiteral("1-2-3-4") << static_cast<int>(Qt::Key_Return);
    // The report's length for an empty field is taken off the limit, so the nines and the text
    // around them come to exactly kLongestShownReport characters. With a limit of 1000 and 60
    // around the field, that would be 940 nines.
    QTest::newRow("longest_shown_whole")
        << QString(static_cast<qsizetype>(tamvelo::kLongestShownReport) - aroundTheField, u'9')
        << static_cast<int>(Qt::Key_Escape);
    QTest::newRow("a_megabyte_shortened")
        << QString(1'000'000, u'9') << static_cast<int>(Qt::Key_Enter);
  }

  void a_report_of_any_length_fits_its_box_and_ctrl_c_copies_all_of_it() {
    QFETCH(QString, field);
    QFETCH(int, closingKey);
    const std::string report = tamvelo::testing::ConversionReport(field.toStdString());
    Click("Button1");
    Field("Edit5")->setText(field);
    const QStringList fields = FieldTexts(*form_);
    QString text, copied, copiedFromTheMessage;
    QRect box, message, ok;
    QStringList linesCutOrHidden;
    // Both flags start at the failing value, so a handler that leaves before it reaches them fails
    // the test.
    bool unchangedWhileShown = false;
    bool scrollBar = true;
    ExpectActiveBox([&](QMessageBox& messageBox) {
      text = messageBox.text();
      box = messageBox.frameGeometry();
      QLabel* label = MessageLabel(messageBox);
      // A failure here leaves the handler with the box still open. The watch has dropped its
      // expectation by then, so its next poll rejects the box as unexpected and the click returns.
      QVERIFY(label != nullptr);
      message = QRect(label->mapTo(&messageBox, label->contentsRect().topLeft()),
                      label->contentsRect().size());
      QAbstractButton* okButton = messageBox.button(QMessageBox::Ok);
      ok = okButton->isVisible() ? QRect(okButton->mapTo(&messageBox, QPoint()), okButton->size())
                                 : QRect();
      // Every run without a space stands whole on a row, and every row of the wrapped text lies
      // within the label.
      const QFontMetrics metrics(label->font());
      for (const QString& run : text.split(QRegularExpression(QStringLiteral("[ \n]")))) {
        // Word wrap has no space to break such a run at, so one wider than the label would be
        // clipped. In a label 500 pixels wide with digits of 8, 62 digits take 496 and pass, 63
        // take 504 and are listed.
        if (metrics.horizontalAdvance(run) > message.width()) linesCutOrHidden << run;
      }
      // Lays the text out again at the label's width; the height of 1 << 20 is only a bound too
      // large to matter, so the result shows how tall the wrapped text really is.
      const QRect wrapped =
          metrics.boundingRect(QRect(0, 0, message.width(), 1 << 20), Qt::TextWordWrap, text);
      if (wrapped.height() > message.height()) {
        linesCutOrHidden << QStringLiteral("rows below the label");
      }
      scrollBar = false;
      for (const QScrollBar* bar : messageBox.findChildren<QScrollBar*>()) {
        scrollBar = scrollBar || bar->isVisible();
      }
      unchangedWhileShown = FieldTexts(*form_) == fields && OutputLines(*form_) == kAllOnesListing;
      QGuiApplication::clipboard()->clear();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      // After a click into the message and a part of it selected with the mouse.
      label->setFocus(Qt::MouseFocusReason);
      // A label with selected text copies just the selection on its own; here Ctrl+C must still
      // deliver the whole report rather than these five characters.
      label->setSelection(0, 5);
      QGuiApplication::clipboard()->clear();
      QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
      copiedFromTheMessage = QGuiApplication::clipboard()->text();
      okButton->setFocus();
      QTest::keyClick(okButton, static_cast<Qt::Key>(closingKey));
    });
    Click("Button1");

    const QString whole = ToQString(report);
    qInfo("box %d x %d for a report of %lld characters", box.width(), box.height(),
          static_cast<long long>(whole.size()));
    QCOMPARE(text, ToQString(tamvelo::ShownReportText(report)));
    QVERIFY2(linesCutOrHidden.isEmpty(), qPrintable(linesCutOrHidden.join(u'|')));
    QVERIFY(!scrollBar);
    // About 600 pixels at 96 dots per inch at most, whatever the report.
    QVERIFY2(box.width() <= 600 * form_->logicalDpiX() / 96,
             qPrintable(QString::number(box.width())));
    const QSize screen = form_->screen()->availableGeometry().size();
    QVERIFY(box.width() <= screen.width() && box.height() <= screen.height());
    QVERIFY(!ok.isEmpty() && QRect(QPoint(), box.size()).contains(ok));
    // Compared without printing: a failure would dump a megabyte.
    QCOMPARE(copied.size(), whole.size());
    QVERIFY(copied == whole);
    QVERIFY(copiedFromTheMessage == whole);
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
        // A middle click pastes where it lands, not over the selection, so the field is emptied
        // first; otherwise the old text would stay beside the pasted one.
        edit->clear();
        QTest::mouseClick(edit, Qt::MiddleButton);
        break;
    }
    QCOMPARE(edit->text(), kept);
  }

  // The paste turns the field's 1 into 5, and the other fields still hold 1, so the first line
  // reads 5x + 1y + 1z = 1.
  void a_pasted_number_with_a_line_break_is_read_as_that_number() {
    QGuiApplication::clipboard()->setText(QStringLiteral("5\n"));
    Field("Edit1")->setFocus();
    Field("Edit1")->selectAll();
    QTest::keyClick(Field("Edit1"), Qt::Key_V, Qt::ControlModifier);
    Click("Button1");
    QCOMPARE(OutputLines(*form_).first(), QStringLiteral("I:5x + 1y + 1z = 1"));
  }

  // Cutting at the first line break belongs to pasting alone. setText leaves the cursor at the
  // end, so the typed 8 follows the 7.
  void a_text_set_or_typed_keeps_its_line_breaks() {
    Field("Edit2")->setText(QStringLiteral("5\n6\r7"));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("5\n6\r7"));
    QTest::keyClicks(Field("Edit2"), QStringLiteral("8"));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("5\n6\r78"));
  }

 private:
  // The label that shows the box's message.
  static QLabel* MessageLabel(const QMessageBox& box) {
    // A message box can hold other labels as well, such as the one for its icon, so the match goes
    // by text.
    for (QLabel* label : box.findChildren<QLabel*>()) {
      if (label->text() == box.text()) return label;
    }
    return nullptr;
  }

  // Hands the next modal dialog to `read` once it is the active error box. It is activated as a
  // window manager does; without one, nobody gives the box the keyboard.
  void ExpectActiveBox(std::function<void(QMessageBox&)> read) {
    // The watch keeps the handler beyond this call, so read is moved into it. What read captures
    // by reference must live until the box has been handled, which holds as the callers click
    // within the same scope.
    watch_->Expect([read = std::move(read)](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      box->activateWindow();
      QVERIFY2(WaitUntil([box] { return QApplication::activeWindow() == box; }),
               "waited for the error box to become the active window");
      read(*box);
    });
  }

  QLineEdit* Field(const char* name) { return form_->findChild<QLineEdit*>(name); }
  void Click(const char* name) {
    QTest::mouseClick(form_->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  // Opens the field's context menu as the menu key does and chooses its paste entry.
  static void PasteFromContextMenu(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    QVERIFY2(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }),
             "waited for the field's context menu to open");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      // Qt puts the shortcut behind the entry's text, and translates the text, so only the
      // translated start is compared.
      if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
    }
    // Qt disables the entry while the clipboard has no text, so the clipboard must be filled
    // before the menu opens.
    QVERIFY(paste != nullptr && paste->isEnabled());
    paste->trigger();
    // trigger() runs the action without closing the menu; left open, the popup would keep taking
    // the input.
    menu->close();
  }

  std::unique_ptr<ModalDialogWatch> watch_;
  std::unique_ptr<tamvelo::TForm1> form_;
};

TAMVELO_GUI_TEST_MAIN(FieldTextsTest)
#include "field_texts_test.moc"
