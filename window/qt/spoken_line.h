#pragma once

#include <QString>
#include <QWidget>

namespace tamvelo {

// A line that a screen reader speaks as soon as it is given, wherever the focus is: an invisible
// notification on the accessibility bus, which is shown anew with every line, the same line
// again included.
class SpokenLine final : public QWidget {
  Q_OBJECT

 public:
  explicit SpokenLine(QWidget* parent);

  void Speak(const QString& line);
  const QString& Line() const { return line_; }

 private:
  QString line_;
};

}  // namespace tamvelo
