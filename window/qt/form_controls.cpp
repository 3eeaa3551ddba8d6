#include "window/qt/form_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <limits>
#include <map>
#include <vector>

#include "window/layout/form_layout.h"
#include "window/qt/field_edit.h"
#include "window/qt/utf8_text.h"

namespace tamvelo {

namespace {

using layout::Control;
using layout::ControlClass;

QWidget* CreateWidget(const Control& c, QWidget* parent) {
  switch (c.cls) {
    case ControlClass::TButton: {
      // Outside a dialog this only lets Enter press the button that has the focus, as Space
      // does; no button becomes the default one, so Enter in a field presses nothing.
      auto* button = new QPushButton(ToQString(c.text), parent);
      button->setAutoDefault(true);
      return button;
    }
    case ControlClass::TGroupBox:
      return new QGroupBox(ToQString(c.text), parent);
    case ControlClass::TLabel:
      return new QLabel(ToQString(c.text), parent);
    case ControlClass::TEdit: {
      auto* edit = new FieldEdit(ToQString(c.text), parent);
      edit->setMaxLength(std::numeric_limits<int>::max());  // any text, as long as it is
      return edit;
    }
    case ControlClass::TMemo: {
      auto* memo = new QPlainTextEdit(ToQString(c.text), parent);
      memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setTabChangesFocus(true);
      return memo;
    }
  }
  return nullptr;
}

// Tab chain: the form's own controls in their order, each group box standing for its children.
// The layout lists the focusable controls of each parent in tab order, as it checks when it
// compiles.
void AppendTabChain(const std::map<std::string_view, std::vector<const Control*>>& byParent,
                    const std::map<std::string_view, QWidget*>& widgets, std::string_view parent,
                    std::vector<QWidget*>& chain) {
  const auto children = byParent.find(parent);
  if (children == byParent.end()) return;
  for (const Control* c : children->second) {
    if (c->tabOrder < 0) continue;
    if (c->cls == ControlClass::TGroupBox) {
      AppendTabChain(byParent, widgets, c->name, chain);
    } else {
      chain.push_back(widgets.at(c->name));
    }
  }
}

}  // namespace

void CreateFormControls(QWidget& form) {
  std::map<std::string_view, QWidget*> widgets{{layout::kForm1.name, &form}};
  std::map<std::string_view, std::vector<const Control*>> byParent;
  for (const Control& c : layout::kControls) {
    QWidget* widget = CreateWidget(c, widgets.at(c.parent));
    widget->setObjectName(ToQString(c.name));
    widget->setGeometry(c.left, c.top, c.width, c.height);
    if (!c.accessibleName.empty()) widget->setAccessibleName(ToQString(c.accessibleName));
    if (c.tabOrder < 0) widget->setFocusPolicy(Qt::NoFocus);
    widgets.emplace(c.name, widget);
    byParent[c.parent].push_back(&c);
  }
  // A caption that the font in use sets wider than its label still shows whole.
  for (const Control& c : layout::kControls) {
    if (c.cls != ControlClass::TLabel) continue;
    QWidget* label = widgets.at(c.name);
    const layout::Span place = layout::FittedLabel(c, label->sizeHint().width());
    label->setGeometry(place.left, c.top, place.right - place.left, c.height);
  }

  std::vector<QWidget*> chain;
  AppendTabChain(byParent, widgets, layout::kForm1.name, chain);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace tamvelo
