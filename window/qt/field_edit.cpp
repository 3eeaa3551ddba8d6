/*
 * Catches pastes by key, middle button and context menu before QLineEdit handles them, and sends
 * each to PasteFirstLine. That method cuts the clipboard's text down to its first line and inserts
 * it at the cursor. Other keys and mouse releases go on to QLineEdit.
 */
#include "window/qt/field_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <string_view>

#include "text/first_line.h"

namespace tamvelo {

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteFirstLine(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    // insert() replaces a selection, and the text being pasted may be this field's own selected
    // text.
    deselect();
    PasteFirstLine(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The paste entry is the one wired to QLineEdit::paste; it is known by that, not by its caption.
  // Qt 6.4 wires it by the slot's name, later versions by the member function.
  for (QAction* action : menu->actions()) {
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
        disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
      connect(action, &QAction::triggered, this, [this] { PasteFirstLine(QClipboard::Clipboard); });
    }
  }
  menu->popup(event->globalPos());
}

void FieldEdit::PasteFirstLine(QClipboard::Mode mode) {
  // insert() would change a read-only field too, since that setting bars only the user's edits.
  if (isReadOnly()) return;
  QString pasted = QGuiApplication::clipboard()->text(mode);
  const std::u16string_view whole(reinterpret_cast<const char16_t*>(pasted.utf16()),
                                  static_cast<std::size_t>(pasted.size()));
  pasted.truncate(static_cast<qsizetype>(FirstLine(whole).size()));
  // An empty first line still replaces a selection, which deletes it; without a selection nothing
  // happens.
  if (!pasted.isEmpty() || hasSelectedText()) insert(pasted);
}

}  // namespace tamvelo
