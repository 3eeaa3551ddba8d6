#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Watches for modal dialogs while a test runs. A test that expects one says what to do with it;
// any other modal dialog is closed at once and recorded, so the test fails instead of hanging.
class ModalDialogWatch : public QObject {
 public:
  ModalDialogWatch() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
  }

  // The next modal dialog goes to `handler`, which must close it.
  void Expect(std::function<void(QWidget*)> handler) { expected_ = std::move(handler); }

  bool sawUnexpected() const { return sawUnexpected_; }
  bool expectationMet() const { return !expected_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A handler that waits for events lets the timer fire again meanwhile.
    if (modal == nullptr || handling_) return;
    if (expected_) {
      auto handler = std::move(expected_);
      expected_ = nullptr;
      handling_ = true;
      handler(modal);
      handling_ = false;
      return;
    }
    sawUnexpected_ = true;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }

  QTimer timer_;
  std::function<void(QWidget*)> expected_;
  bool handling_ = false;
  bool sawUnexpected_ = false;
};
