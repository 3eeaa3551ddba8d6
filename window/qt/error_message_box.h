#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace tamvelo {

// The application's standard error report: a modal box with the error icon, the message and an OK
// button. The message is plain text that wraps anywhere, and the box never grows beyond a part of
// the screen, so even a message carrying a pasted megabyte stays a usable box.
class ErrorMessageBox final : public QDialog {
  Q_OBJECT

 public:
  ErrorMessageBox(QWidget* parent, const QString& title, const QString& message);

  QString text() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* message_;
};

// Shows `message` with a full stop added in an ErrorMessageBox and waits until it is closed.
void ShowStandardErrorReport(QWidget* parent, const QString& message);

}  // namespace tamvelo
