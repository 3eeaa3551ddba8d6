#include "window/qt/tform1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "window/layout/click_handlers.h"
#include "window/layout/form_layout.h"
#include "window/qt/error_box.h"
#include "window/qt/form_controls.h"
#include "window/qt/form_font.h"
#include "window/qt/spoken_line.h"
#include "window/qt/utf8_text.h"

namespace tamvelo {

TForm1::TForm1() {
  setObjectName(ToQString(layout::kForm1.name));
  setWindowTitle(ToQString(layout::kForm1.caption));
  setFixedSize(layout::kForm1.clientWidth, layout::kForm1.clientHeight);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFont(FormFont());

  CreateFormControls(*this);
  out_ =
      findChild<QPlainTextEdit*>(ToQString(layout::kOutputAreaName), Qt::FindChildrenRecursively);
  result_ = new SpokenLine(this);
  BindClickHandlers();
}

FieldRef TForm1::FindField(std::string_view name) {
  return {findChild<QLineEdit*>(ToQString(name), Qt::FindChildrenRecursively)};
}

std::string TForm1::GetText(FieldRef field) {
  return static_cast<QLineEdit*>(field.handle)->text().toStdString();
}

void TForm1::SetText(FieldRef field, std::string_view text) {
  static_cast<QLineEdit*>(field.handle)->setText(ToQString(text));
}

void TForm1::EmptyOutput() {
  out_->clear();
  outputRewritten_ = true;
}

void TForm1::AppendOutputLine(std::string_view line) {
  lastLine_ = ToQString(line);
  out_->appendPlainText(lastLine_);
}

void TForm1::BindClickHandlers() {
  for (const layout::ClickHandler& handler : layout::kClickHandlers) {
    auto* button = findChild<QPushButton*>(ToQString(handler.button), Qt::FindChildrenRecursively);
    connect(button, &QPushButton::clicked, this, [this, run = handler.run] {
      // The one place where an error leaving a handler is caught; Qt's own frames below this
      // lambda must never see an exception.
      try {
        outputRewritten_ = false;
        run(*this);
        if (outputRewritten_) result_->Speak(lastLine_);
      } catch (...) {
        ShowStandardErrorReport(this, std::current_exception());
      }
    });
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  windowHandle()->installEventFilter(this);
  PlaceFrame();
  findChild<QWidget*>(ToQString(layout::FirstFocus()), Qt::FindChildrenRecursively)
      ->setFocus(Qt::OtherFocusReason);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // A window manager frames the window only once it is mapped, so the first placing knew the
  // client area alone; once the window is on screen with its frame known, place the frame.
  if (watched == windowHandle() && event->type() == QEvent::Expose &&
      !windowHandle()->frameMargins().isNull()) {
    windowHandle()->removeEventFilter(this);
    PlaceFrame();
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::PlaceFrame() {
  QWindow* window = windowHandle();
  const QScreen* s = screen();
  if (window == nullptr || s == nullptr) return;
  const QRect area = s->availableGeometry();
  QRect frame = window->frameGeometry();
  frame.moveCenter(area.center());
  // Where the frame is larger than the area, its left or top edge is what must stay in view.
  window->setFramePosition(
      {std::max(frame.left(), area.left()), std::max(frame.top(), area.top())});
}

}  // namespace tamvelo
