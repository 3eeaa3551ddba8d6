#include "window/qt/tform1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <exception>

#include "window/layout/click_handlers.h"
#include "window/layout/form_layout.h"
#include "window/qt/error_message_box.h"
#include "window/qt/form_controls.h"
#include "window/qt/tahoma_font.h"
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
  out_ = findChild<QPlainTextEdit*>(QStringLiteral("_out"), Qt::FindChildrenRecursively);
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

void TForm1::EmptyOutput() { out_->clear(); }

void TForm1::AppendOutputLine(std::string_view line) { out_->appendPlainText(ToQString(line)); }

void TForm1::BindClickHandlers() {
  for (const layout::ClickHandler& handler : layout::kClickHandlers) {
    auto* button = findChild<QPushButton*>(ToQString(handler.button), Qt::FindChildrenRecursively);
    connect(button, &QPushButton::clicked, this, [this, run = handler.run] {
      // The one place where an error leaving a handler is caught; Qt's own frames below this
      // lambda must never see an exception.
      try {
        run(*this);
      } catch (const std::exception& error) {
        ShowStandardErrorReport(this, QString::fromUtf8(error.what()));
      }
    });
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  CentreFrame();
  findChild<QWidget*>(ToQString(layout::FirstFocus()), Qt::FindChildrenRecursively)
      ->setFocus(Qt::OtherFocusReason);
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager puts its frame around the window only once it is mapped, so the first
  // centring knew the client area alone; centre once more when the frame is first known.
  if (shownBefore_ && !centredWithFrame_ && frameGeometry().size() != size()) {
    centredWithFrame_ = true;
    CentreFrame();
  }
}

void TForm1::CentreFrame() {
  const QScreen* s = screen();
  if (s == nullptr) return;
  QRect frame = frameGeometry();
  frame.moveCenter(s->availableGeometry().center());
  // A top-level window's position is that of its frame.
  move(frame.topLeft());
}

}  // namespace tamvelo
