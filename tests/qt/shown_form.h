#pragma once

#include <QTest>
#include <memory>

#include "modal_dialog_watch.h"
#include "window/qt/tform1.h"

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
