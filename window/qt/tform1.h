#pragma once

#include <QWidget>

#include "commands/window_operations.h"

class QPlainTextEdit;

namespace tamvelo {

class SpokenLine;

// The main window, built from the stored layout. It gives the commands their window operations on
// the real fields and output area and runs them from the two buttons.
class TForm1 final : public QWidget, public WindowOperations {
  Q_OBJECT

 public:
  TForm1();

  // The window operations: the output area is the plain text edit `_out`, and the fields are the
  // line edits of the layout's names.
  void EmptyOutput() override;
  void AppendOutputLine(std::string_view line) override;
  FieldRef FindField(std::string_view name) override;
  std::string GetText(FieldRef field) override;
  void SetText(FieldRef field, std::string_view text) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs the buttons' commands on their clicks; an error leaving one goes to the application's
  // standard error report.
  void BindClickHandlers();

  // Centres the window's frame, title bar included, on the screen's available area; a frame larger
  // than that area starts at its left or top edge.
  void PlaceFrame();

  QPlainTextEdit* out_ = nullptr;
  // The result line of a calculation, spoken once it is written, for the reader whose focus
  // stays on "Ausrechnen".
  SpokenLine* result_ = nullptr;
  QString lastLine_;
  bool outputRewritten_ = false;
  bool shownBefore_ = false;
};

}  // namespace tamvelo
