// The floor the program's start-up is held against: the same widgets at the same places, in plain
// Qt with nothing set up, and kept off D-Bus as the program is.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>
#include <string_view>

#include "window/layout/form_layout.h"

int main(int argc, char* argv[]) {
  // Has to come before QApplication, whose set-up may already look for the bus. An address that is
  // already set is kept.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
  }
  QApplication application(argc, argv);
  using tamvelo::layout::ControlClass;
  QWidget form;
  form.setWindowTitle(QStringLiteral("Tamvelo"));
  form.setFixedSize(tamvelo::layout::kForm1.clientWidth, tamvelo::layout::kForm1.clientHeight);
  // Looks up a control's parent by layout name, starting with the form; group boxes join as they
  // are made. `at` throws for a name not yet entered, so a group box must precede its controls in
  // kControls.
  std::map<std::string_view, QWidget*> parents{{tamvelo::layout::kForm1.name, &form}};
  for (const tamvelo::layout::Control& c : tamvelo::layout::kControls) {
    const QString text = QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
    QWidget* parent = parents.at(c.parent);
    // Each class used in the layout needs a case below, or this stays null when setGeometry is
    // called.
    QWidget* widget = nullptr;
    switch (c.cls) {
      case ControlClass::TButton:
        widget = new QPushButton(text, parent);
        break;
      case ControlClass::TGroupBox:
        widget = new QGroupBox(text, parent);
        parents.emplace(c.name, widget);
        break;
      case ControlClass::TLabel:
        widget = new QLabel(text, parent);
        break;
      case ControlClass::TEdit:
        widget = new QLineEdit(text, parent);
        break;
      case ControlClass::TMemo:
        widget = new QPlainTextEdit(text, parent);
        break;
    }
    // Coordinates count from the parent's corner, so a control in a group box is placed relative
    // to that box.
    widget->setGeometry(c.left, c.top, c.width, c.height);
  }
  form.show();
  return QApplication::exec();
}
