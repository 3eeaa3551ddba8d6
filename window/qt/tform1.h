#pragma once

#include <QWidget>

#include "commands/window_operations.h"

class QPlainTextEdit;
class QPushButton;

namespace tamvelo {

// The main window, built from the stored layout. It gives the commands their window operations on
// the real fields and output area and runs them from the two buttons.
class TForm1 final : public QWidget, public WindowOperations {
  Q_OBJECT

 public:
  TForm1();

  FieldRef FindField(std::string_view name) override;
  std::string GetText(FieldRef field) override;
  void SetText(FieldRef field, std::string_view text) override;
  void EmptyOutput() override;
  void AppendOutputLine(std::string_view line) override;

  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Runs a click handler; an error leaving it goes to the application's standard error report.
  void Bind(QPushButton* button, void (TForm1::*handler)());

  QPlainTextEdit* out_ = nullptr;
  bool shownBefore_ = false;
};

}  // namespace tamvelo
