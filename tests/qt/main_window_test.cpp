/*
 * Checks the shown main form against its designed layout and drives it with key presses and mouse
 * clicks. The expected places, texts, names and tab order come from the tables in
 * tamvelo::designed and tamvelo::layout, so a change of design is made there and not here. Before
 * every test and data row init opens a form with a dialog watch beside it, and cleanup closes
 * them, so each starts from twelve fields of 1 and an empty output area. Tests that calculate
 * press Button1 and compare the output lines, often with kAllOnesListing, the result of untouched
 * fields.
 */
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <QtMath>
#include <memory>

#include "gui_test_main.h"
#include "shown_form.h"
#include "tests/support/designed_layout.h"
#include "window/qt/tform1.h"
#include "window/qt/utf8_text.h"

using tamvelo::ToQString;
using tamvelo::designed::kForm;
using tamvelo::layout::ControlClass;

namespace {

const QSize kFormSize(kForm.clientWidth, kForm.clientHeight);

const char* QtClassOf(ControlClass cls) {
  switch (cls) {
    case ControlClass::TButton:
      return "QPushButton";
    case ControlClass::TGroupBox:
      return "QGroupBox";
    case ControlClass::TLabel:
      return "QLabel";
    case ControlClass::TEdit:
      return "QLineEdit";
    case ControlClass::TMemo:
      return "QPlainTextEdit";
  }
  return "";
}

QString ShownText(QWidget* w) {
  if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
  return {};
}

}  // namespace

// A slot ending in _data fills the rows for the test of that name, and each row runs on its own.
// Helpers stand under plain private, where QTest does not take them for tests.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { OpenShownForm(watch_, form_); }
  void cleanup() { CloseShownForm(watch_, form_); }

  void every_control_stands_as_designed_data() {
    QTest::addColumn<int>("index");
    const auto designed = tamvelo::designed::Controls();
    for (int i = 0; i < static_cast<int>(designed.size()); ++i) {
      // newRow takes a terminated C string and copies it, so the temporary std::string need only
      // last for this statement.
      QTest::newRow(std::string(designed[static_cast<std::size_t>(i)].name).c_str()) << i;
    }
  }

  void every_control_stands_as_designed() {
    QFETCH(int, index);
    const auto c = tamvelo::designed::Controls()[static_cast<std::size_t>(index)];
    auto* w = form_->findChild<QWidget*>(ToQString(c.name));
    QVERIFY(w != nullptr);
    // findChild accepts any QWidget here, so the exact class is checked separately; a subclass
    // with its own Q_OBJECT would report another name.
    QCOMPARE(w->metaObject()->className(), QtClassOf(c.cls));
    QCOMPARE(w->parentWidget()->objectName(), ToQString(c.parent));
    QCOMPARE(ShownText(w), ToQString(c.text));
    const QRect designed(c.left, c.top, c.width, c.height);
    // A label designed at left 10 and 20 wide whose caption needs 26 must be exactly 26 wide and
    // start at 10 or less. Top and height stay as designed, and a caption that fits takes the
    // other branch, where the whole rectangle must match.
    if (c.cls == ControlClass::TLabel && w->sizeHint().width() > c.width) {
      // Only a caption that needs more room than designed grows, and moves left if it must.
      QCOMPARE(w->width(), w->sizeHint().width());
      QCOMPARE(w->y(), c.top);
      QCOMPARE(w->height(), c.height);
      QVERIFY(w->x() <= c.left);
    } else {
      QCOMPARE(w->geometry(), designed);
    }
    QCOMPARE(w->accessibleName(), ToQString(c.accessibleName));
    // A negative tab order marks a control that takes no focus. A group box takes none itself even
    // with a tab order of 0 or more.
    QCOMPARE(w->focusPolicy() != Qt::NoFocus, c.tabOrder >= 0 && c.cls != ControlClass::TGroupBox);
    // A row caption labels no field: a reader speaks a field by its own name, which says its
    // unknown too, where it would speak the label in its place.
    if (c.cls == ControlClass::TLabel) QCOMPARE(qobject_cast<QLabel*>(w)->buddy(), nullptr);
    if (c.cls == ControlClass::TEdit) {
      QVERIFY(QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Labelled).isEmpty());
    }
  }

  // Each caption as Qt sets it in the form's font: in the designed font it fits the room the
  // layout gives it; in any font it shows whole.
  void captions_fit_their_place() {
    const QFontMetricsF metrics(form_->font());
    // QFontInfo names the font really in use, where font().family() would repeat the requested
    // one. With a substitute font the designed room is not checked, only that labels and buttons
    // are wide enough for their captions.
    const bool designedFont = QFontInfo(form_->font()).family() == ToQString(kForm.fontFamily);
    for (const auto& c : tamvelo::layout::kControls) {
      if (c.cls == ControlClass::TEdit || c.cls == ControlClass::TMemo) continue;
      const int needed = qCeil(metrics.horizontalAdvance(ToQString(c.text)));
      const tamvelo::layout::Span room = tamvelo::layout::CaptionRoom(c);
      const QString name = ToQString(c.name);
      if (designedFont) {
        QVERIFY2(needed <= room.right - room.left,
                 qPrintable(QStringLiteral("%1's caption needs %2 px of %3")
                                .arg(name)
                                .arg(needed)
                                .arg(room.right - room.left)));
      }
      if (c.cls == ControlClass::TLabel) {
        QVERIFY2(form_->findChild<QWidget*>(name)->width() >= needed, qPrintable(name));
      }
    }
    for (auto* button : form_->findChildren<QPushButton*>()) {
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    }
    // Labels that grew for a wider font still stop short of the field to their right.
    for (auto* label : form_->findChildren<QLabel*>()) {
      for (auto* edit : form_->findChildren<QLineEdit*>()) {
        QVERIFY2(!label->geometry().intersects(edit->geometry()),
                 qPrintable(label->objectName() + " overlaps " + edit->objectName()));
      }
    }
  }

  void the_window_is_fixed_and_set_up_as_designed() {
    QCOMPARE(form_->objectName(), ToQString(kForm.name));
    QCOMPARE(form_->windowTitle(), ToQString(kForm.caption));
    QCOMPARE(form_->size(), kFormSize);
    QCOMPARE(form_->minimumSize(), kFormSize);
    QCOMPARE(form_->maximumSize(), kFormSize);
    QCOMPARE(form_->backgroundRole(), QPalette::Button);
    // pixelSize() is -1 for a font set in points, so this also proves that the size was set in
    // pixels.
    QCOMPARE(form_->font().pixelSize(), kForm.fontPixelHeight);
    // locate() returns an empty path where the font file is not found; Qt may then substitute
    // another font, so the family is not required.
    if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, "wine/fonts/tahoma.ttf")
             .isEmpty()) {
      QCOMPARE(QFontInfo(form_->font()).family(), ToQString(kForm.fontFamily));
    }

    auto* out = OutputArea(*form_);
    QVERIFY(!out->isReadOnly());
    QCOMPARE(out->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(out->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(out->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Only a button that has the focus takes Enter; with the focus in a field, none does.
    form_->findChild<QLineEdit*>("Edit1")->setFocus();
    for (auto* button : form_->findChildren<QPushButton*>()) {
      QVERIFY(!button->isDefault());
    }
  }

  void the_window_does_not_grow_when_asked_to_resize() {
    form_->resize(900, 400);
    QTest::qWait(50);
    QCOMPARE(form_->size(), kFormSize);
    // What a window manager is told: it may offer no other size.
    QCOMPARE(form_->windowHandle()->minimumSize(), kFormSize);
    QCOMPARE(form_->windowHandle()->maximumSize(), kFormSize);
  }

  void the_window_opens_centred() {
    // The frame, title bar included: a window manager adds it after the window is mapped, and
    // the window moves once more when it does. A frame larger than the screen's available area
    // (as at a large scale factor) starts at its left or top edge, so the row captions stay in
    // view.
    const QRect area = form_->screen()->availableGeometry();
    const auto placed = [](int start, int length, int areaStart, int areaLength) {
      if (length > areaLength) return start == areaStart;
      // Compares twice the centre of the frame with twice that of the area, which avoids halves. A
      // frame at 100 with length 301 in an area from 0 to 500 gives 501 against 500; a difference
      // of 2 is one pixel off centre.
      return qAbs(2 * start + length - (2 * areaStart + areaLength)) <= 2;
    };
    const auto centred = [&] {
      const QRect frame = form_->frameGeometry();
      return placed(frame.x(), frame.width(), area.x(), area.width()) &&
             placed(frame.y(), frame.height(), area.y(), area.height());
    };
    QVERIFY2(WaitUntil(centred), qPrintable(QStringLiteral("frame %1,%2 %3x%4 in %5,%6 %7x%8")
                                                .arg(form_->frameGeometry().x())
                                                .arg(form_->frameGeometry().y())
                                                .arg(form_->frameGeometry().width())
                                                .arg(form_->frameGeometry().height())
                                                .arg(area.x())
                                                .arg(area.y())
                                                .arg(area.width())
                                                .arg(area.height())));
  }

  void opens_with_ones_and_focus_on_calculate_so_space_calculates() {
    QCOMPARE(QApplication::focusWidget()->objectName(), ToQString(tamvelo::designed::kFirstFocus));
    QCOMPARE(FieldTexts(*form_), QStringList(12, QStringLiteral("1")));
    QVERIFY(Output().isEmpty());
    // The key goes to the focused control with the fields untouched, so the all-ones listing
    // proves that the focus stood on the button that calculates.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
  }

  void tab_runs_through_the_fields_row_by_row_and_round_again() {
    QStringList visited;
    QStringList expected;
    // The walk starts from the control focused on opening, so kTabChain has to list the stops
    // after it, in order; each Tab goes to the control reached by the one before.
    for (const std::string_view name : tamvelo::designed::kTabChain) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
      expected << ToQString(name);
    }
    QCOMPARE(visited, expected);
    // Tab in the output area leaves it rather than typing a tab.
    QVERIFY(!Output().contains(u'\t'));
  }

  void typing_the_example_and_clicking_calculate_solves_it() {
    // One equation to a row: three coefficients, then the right side. The second row puts 1, 2 and
    // 3 into Edit6, Edit5 and Edit4, which are read as x, y and z. The solution 1, 2, 3 gives 1 +
    // 2 + 3 = 6, 1 + 4 + 9 = 14 and 2 + 2 + 3 = 7.
    const std::pair<const char*, const char*> texts[] = {
        {"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", "1"}, {"Edit10", "6"},
        {"Edit6", "1"}, {"Edit5", "2"}, {"Edit4", "3"}, {"Edit11", "14"},
        {"Edit9", "2"}, {"Edit8", "1"}, {"Edit7", "1"}, {"Edit12", "7"}};
    for (const auto& [name, text] : texts) Type(name, text);
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QCOMPARE(OutputLines(*form_),
             (QStringList{"I:1x + 1y + 1z = 6", "II:1x + 2y + 3z = 14", "III:2x + 1y + 1z = 7",
                          tamvelo::ToQString(tamvelo::ResultLine(tamvelo::TSolution{1, 2, 3}))}));
  }

  void calculating_twice_keeps_four_lines() {
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
  }

  void reset_puts_ones_back_and_keeps_the_listing() {
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    // abc is no number, so Button2 must put the 1 back without converting what stands there.
    Type("Edit7", "abc");
    Type("Edit1", "5");
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    QCOMPARE(FieldTexts(*form_), QStringList(12, QStringLiteral("1")));
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
  }

  void escape_leaves_every_control_in_place_data() {
    // A key goes to the focused control first, and each kind handles keys in its own way, so one
    // of each is tried.
    QTest::addColumn<QString>("control");
    QTest::newRow("output_area") << ToQString(tamvelo::layout::kOutputAreaName);
    QTest::newRow("field") << QStringLiteral("Edit1");
    QTest::newRow("button") << QStringLiteral("Button2");
  }

  void escape_leaves_every_control_in_place() {
    QFETCH(QString, control);
    auto* widget = form_->findChild<QWidget*>(control);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
    // A close or hide that Escape had set off with a short delay would show within this wait.
    QTest::qWait(50);
    QVERIFY(form_->isVisible());
    for (const auto& c : tamvelo::designed::Controls()) {
      auto* shown = form_->findChild<QWidget*>(ToQString(c.name));
      QVERIFY2(shown != nullptr && shown->isVisible(), std::string(c.name).c_str());
    }
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
  }

  void enter_in_a_field_runs_nothing() {
    Type("Edit1", "2");
    // Qt tells the main Return key from the keypad's Enter, so both are sent. The output starts
    // empty, so a calculation would show in it.
    QTest::keyClick(form_->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    QTest::keyClick(form_->findChild<QLineEdit*>("Edit1"), Qt::Key_Enter);
    QVERIFY(Output().isEmpty());
  }

  void enter_on_a_focused_button_presses_it() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(OutputLines(*form_), kAllOnesListing);
    Type("Edit3", "7");
    Button("Button2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(form_->findChild<QLineEdit*>("Edit3")->text(), QStringLiteral("1"));
  }

 private:
  QPushButton* Button(const char* name) { return form_->findChild<QPushButton*>(name); }

  // Replaces a field's text by typing, as a person would.
  void Type(const char* name, const char* text) {
    auto* edit = form_->findChild<QLineEdit*>(name);
    edit->setFocus();
    edit->selectAll();
    // Backspace removes the selection even when the new text is empty; keyClicks alone would then
    // leave the old text.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }

  QString Output() { return OutputArea(*form_)->toPlainText(); }

  std::unique_ptr<ModalDialogWatch> watch_;
  std::unique_ptr<tamvelo::TForm1> form_;
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it.
TAMVELO_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
