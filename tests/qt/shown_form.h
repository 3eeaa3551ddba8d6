#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <memory>

#include "modal_dialog_watch.h"
#include "solver/listing.h"
#include "tests/support/designed_layout.h"
#include "window/qt/tform1.h"
#include "window/qt/utf8_text.h"

// Whether `done` holds within five seconds, while events are processed. It stands in for
// QTRY_VERIFY, whose expansion in Qt 6.8 narrows its timeout to an int, which the warnings refuse.
template <typename Predicate>
bool WaitUntil(Predicate done) {
  return QTest::qWaitFor(done, 5000);
}

// The start and end of every GUI test: a fresh main window, shown and active, and a watch on modal
// dialogs, so that a dialog the test did not expect fails it instead of hanging it.
inline void OpenShownForm(std::unique_ptr<ModalDialogWatch>& watch,
                          std::unique_ptr<tamvelo::TForm1>& form) {
  watch = std::make_unique<ModalDialogWatch>();
  form = std::make_unique<tamvelo::TForm1>();
  form->show();
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

inline void CloseShownForm(std::unique_ptr<ModalDialogWatch>& watch,
                           std::unique_ptr<tamvelo::TForm1>& form) {
  form.reset();
  const bool unexpected = watch->sawUnexpected();
  const bool met = watch->expectationMet();
  watch.reset();
  QVERIFY2(!unexpected, "an unexpected modal dialog appeared");
  QVERIFY2(met, "the expected dialog did not appear");
}

// The listing of the fields as the window opens with them.
inline const QStringList kAllOnesListing{"I:1x + 1y + 1z = 1", "II:1x + 1y + 1z = 1",
                                         "III:1x + 1y + 1z = 1",
                                         tamvelo::ToQString(tamvelo::kCalculationFailed)};

// The texts of the twelve fields, in the designed tab order.
inline QStringList FieldTexts(const tamvelo::TForm1& form) {
  QStringList texts;
  for (const auto& field : tamvelo::designed::kFields) {
    texts << form.findChild<QLineEdit*>(tamvelo::ToQString(field.name))->text();
  }
  return texts;
}

inline QPlainTextEdit* OutputArea(const tamvelo::TForm1& form) {
  return form.findChild<QPlainTextEdit*>(tamvelo::ToQString(tamvelo::layout::kOutputAreaName));
}

inline QStringList OutputLines(const tamvelo::TForm1& form) {
  return OutputArea(form)->toPlainText().split(u'\n');
}
