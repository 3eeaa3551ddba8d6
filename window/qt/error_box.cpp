#include "window/qt/error_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>
#include <string>

#include "commands/error_report_text.h"
#include "window/qt/utf8_text.h"
#include "window/title/title_rule.h"

namespace tamvelo {

namespace {

std::string QtLowerCase(std::string_view utf8) { return ToQString(utf8).toLower().toStdString(); }

// By the name in argv[0]: started through a link, the program is called by the link's name.
QString StartedProgramTitle() {
  const std::string startedAs = QCoreApplication::arguments().value(0).toStdString();
  return ToQString(TitleFromFileName(startedAs, "/", QtLowerCase));
}

}  // namespace

void ShowStandardErrorReport(QWidget* parent, const std::exception_ptr& error) {
  // UTF-8, as it came, until it is copied: a report may carry a pasted megabyte.
  const std::string report = ErrorReportText(error);
  QMessageBox box(QMessageBox::Critical, StartedProgramTitle(), ToQString(ShownReportText(report)),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  // A shortcut, so that it also wins over the message's own copy of a selected part.
  QObject::connect(new QShortcut(QKeySequence::Copy, &box), &QShortcut::activated,
                   [&report] { QGuiApplication::clipboard()->setText(ToQString(report)); });
  box.exec();
}

}  // namespace tamvelo
