#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <string>

class QPlainTextEdit;

namespace tamvelo {

// The application's standard error report: a modal box with the error icon, the report's display
// form as plain text that wraps anywhere, and an OK button. Ctrl+C copies the whole report, as
// the platform's message boxes copy their text, so a shortened one is not lost.
class ErrorMessageBox final : public QDialog {
  Q_OBJECT

 public:
  ErrorMessageBox(QWidget* parent, const QString& title, std::string report);

  // What the box shows.
  QString text() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPlainTextEdit* message_;
  // UTF-8, as it came, until it is copied: a report may carry a pasted megabyte.
  std::string report_;
};

// Shows the standard error report of `error` and waits until it is closed.
void ShowStandardErrorReport(QWidget* parent, const std::exception_ptr& error);

}  // namespace tamvelo
