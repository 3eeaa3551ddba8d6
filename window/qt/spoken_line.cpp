/*
 * Gives assistive technology a hidden widget whose accessible name is the latest line. Speak
 * stores the line and sends two events about the widget. Its interface comes from the factory
 * installed here and reads the stored line back as the name.
 */
#include "window/qt/spoken_line.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tamvelo {

namespace {

// A notification, named by its line, for a reader to speak when it is shown.
class SpokenLineAccessible final : public QAccessibleWidget {
 public:
  explicit SpokenLineAccessible(SpokenLine* line)
      : QAccessibleWidget(line, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const SpokenLine*>(widget())->Line();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* SpokenLineInterface(const QString& className, QObject* object) {
  if (className != QLatin1String(SpokenLine::staticMetaObject.className())) return nullptr;
  return new SpokenLineAccessible(static_cast<SpokenLine*>(object));
}

}  // namespace

SpokenLine::SpokenLine(QWidget* parent) : QWidget(parent) {
  // Static, so the factory is registered once, however many of these widgets are made.
  static const bool installed = (QAccessible::installFactory(&SpokenLineInterface), true);
  Q_UNUSED(installed);
  setObjectName("SpokenLine");
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void SpokenLine::Speak(const QString& line) {
  // Stored before the events, since a listener may ask for the name while they are delivered.
  line_ = line;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace tamvelo
