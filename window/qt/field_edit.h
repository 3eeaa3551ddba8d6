#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace tamvelo {

// A coefficient field. It holds any text, but a paste (the paste keys, the context menu, the
// middle button's selection) inserts only the first line of what is pasted, where QLineEdit
// would turn the line breaks into spaces: "5" and a newline, as spreadsheets copy a number,
// reads as 5.
class FieldEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void PasteFirstLine(QClipboard::Mode mode);
};

}  // namespace tamvelo
