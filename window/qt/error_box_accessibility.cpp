/*
 * Qt asks the installed factory for an interface by class name and object; ErrorBoxFactory answers
 * for ErrorMessageBox alone, with an AccessibleErrorBox that reads its description from the box.
 */
#include "window/qt/error_box_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/qt/error_message_box.h"

namespace tamvelo {

namespace {

class AccessibleErrorBox final : public QAccessibleWidget {
 public:
  explicit AccessibleErrorBox(ErrorMessageBox* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage), box_(box) {}

  // Read from the box at each query, so no second copy of the message is kept.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return box_->text();
    return QAccessibleWidget::text(t);
  }

 private:
  ErrorMessageBox* box_;
};

QAccessibleInterface* ErrorBoxFactory(const QString& className, QObject* object) {
  // A null result leaves other classes to Qt's remaining factories.
  if (className != QLatin1String(ErrorMessageBox::staticMetaObject.className())) return nullptr;
  auto* box = qobject_cast<ErrorMessageBox*>(object);
  return box != nullptr ? new AccessibleErrorBox(box) : nullptr;
}

}  // namespace

void InstallErrorBoxAccessibility() { QAccessible::installFactory(ErrorBoxFactory); }

}  // namespace tamvelo
