/*
 * Registers a factory that chooses an accessible interface by class name: an alert for the error
 * box, a window for the main form. Null for other classes leaves the choice to Qt.
 */
#include "window/qt/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/qt/error_message_box.h"
#include "window/qt/tform1.h"

namespace tamvelo {

namespace {

class AccessibleErrorBox final : public QAccessibleWidget {
 public:
  explicit AccessibleErrorBox(ErrorMessageBox* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage), box_(box) {}

  // The message is read from the box at each request, so a later change of text shows; other kinds
  // of text come from the base class.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return box_->text();
    return QAccessibleWidget::text(t);
  }

 private:
  ErrorMessageBox* box_;
};

QAccessibleInterface* RolesFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(ErrorMessageBox::staticMetaObject.className())) {
    // The cast guards against an object that does not fit the name it came with.
    auto* box = qobject_cast<ErrorMessageBox*>(object);
    return box != nullptr ? new AccessibleErrorBox(box) : nullptr;
  }
  if (className == QLatin1String(TForm1::staticMetaObject.className())) {
    auto* form = qobject_cast<TForm1*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(RolesFactory); }

}  // namespace tamvelo
