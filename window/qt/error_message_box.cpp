/*
 * Turns an exception into a report and shows it in a modal dialog that blocks its caller until
 * closed. The full report stays in report_, while message_ holds only the display form, so showing
 * and copying draw on different texts. The constructor measures the message once, from its font
 * and the screen, and the layout then fixes the dialog around it. The box raises an accessibility
 * alert when shown.
 */
#include "window/qt/error_message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "commands/error_report_text.h"
#include "window/qt/application_title.h"
#include "window/qt/utf8_text.h"

namespace tamvelo {

namespace {

// Text area that sizes itself to its message, up to the given limits.
QSize MessageSize(const QFontMetrics& metrics, const QString& text, QSize limit) {
  // With an average character width of 7 and a limit of 500, a text 300 pixels wide gets 300 + 14
  // = 314; a very short one gets at least 56, and a long one stops at 500 and wraps.
  const int naturalWidth = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
  const int width = std::clamp(naturalWidth, 8 * metrics.averageCharWidth(), limit.width());
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, width, limit.height()), Qt::TextWrapAnywhere, text);
  // One line of height is added to spare, but never beyond the limit; the vertical scroll bar
  // serves a longer message.
  return {width, std::min(wrapped.height() + metrics.height(), limit.height())};
}

}  // namespace

// The report parameter is moved from here, so the body has to read report_.
ErrorMessageBox::ErrorMessageBox(QWidget* parent, const QString& title, std::string report)
    : QDialog(parent), message_(new QPlainTextEdit(this)), report_(std::move(report)) {
  setObjectName(QStringLiteral("ErrorMessageBox"));
  setWindowTitle(title);
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()
                      ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                      .pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop);

  const QString message = ToQString(ShownReportText(report_));
  message_->setObjectName(QStringLiteral("message"));
  message_->setPlainText(message);
  message_->setReadOnly(true);
  message_->setFrameShape(QFrame::NoFrame);
  message_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Wrapping may break inside a word, so even a long unbroken text needs no sideways scrolling.
  message_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The text can be selected by mouse but never takes the focus, so Ctrl+C reaches keyPressEvent
  // instead of the text area's own copy.
  message_->setFocusPolicy(Qt::NoFocus);
  message_->viewport()->setAutoFillBackground(false);
  message_->setAccessibleName(title);

  const QRect screen = (parent != nullptr && parent->screen() != nullptr)
                           ? parent->screen()->availableGeometry()
                           : QApplication::primaryScreen()->availableGeometry();
  // On a 1920 by 1080 area this allows 500 by 540; on one 800 wide, the width drops to 400.
  const QSize limit(std::min(500, screen.width() / 2), screen.height() / 2);
  message_->setFixedSize(MessageSize(message_->fontMetrics(), message, limit));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  buttons->button(QDialogButtonBox::Ok)->setFocus();

  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(message_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(buttons);
  // The dialog follows its content's size and cannot be resized by hand.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

void ErrorMessageBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Screen readers announce a box raised as an alert, as they do for the platform's message boxes.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void ErrorMessageBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(ToQString(report_));
    event->accept();
    return;
  }
  // Other keys keep the dialog's behaviour, such as Escape closing it.
  QDialog::keyPressEvent(event);
}

QString ErrorMessageBox::text() const { return message_->toPlainText(); }

void ShowStandardErrorReport(QWidget* parent, const std::exception_ptr& error) {
  ErrorMessageBox box(parent, ApplicationTitle(QCoreApplication::applicationFilePath()),
                      ErrorReportText(error));
  box.exec();
}

}  // namespace tamvelo
