#include "window/qt/tform1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <exception>

#include "commands/calculator_commands.h"
#include "window/layout/form_layout.h"
#include "window/qt/error_message_box.h"
#include "window/qt/form_controls.h"
#include "window/qt/form_font.h"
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
  Bind(findChild<QPushButton*>(QStringLiteral("Button1")), &TForm1::Button1Click);
  Bind(findChild<QPushButton*>(QStringLiteral("Button2")), &TForm1::Button2Click);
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

void TForm1::Button1Click() { tamvelo::Button1Click(*this); }

void TForm1::Button2Click() { tamvelo::Button2Click(*this); }

void TForm1::Bind(QPushButton* button, void (TForm1::*handler)()) {
  connect(button, &QPushButton::clicked, this, [this, handler] {
    // The one place where an error leaving a handler is caught; Qt's own frames below this lambda
    // must never see an exception.
    try {
      (this->*handler)();
    } catch (const std::exception& error) {
      ShowStandardErrorReport(this, QString::fromUtf8(error.what()));
    }
  });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  if (const QScreen* s = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
  }
  findChild<QPushButton*>(QStringLiteral("Button1"))->setFocus(Qt::OtherFocusReason);
}

}  // namespace tamvelo
