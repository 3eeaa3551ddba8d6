// Huge field texts in the real Qt window, offscreen: for each kind and size, the time to put the
// text into Edit1, the time from Calculate until the error box or the listing is shown, and the
// peak memory above what the process held before, for the whole program and for a bare QLineEdit
// holding the same text. Arguments: a kind (0 to 2) and a size narrow the run to one kind, which
// `run` gives a process of its own so that no kind's memory shows in another's, or to one case,
// for a profiler.
#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "bench/huge_fields/figures.h"
#include "window/layout/form_layout.h"
#include "window/qt/application_setup.h"
#include "window/qt/tform1.h"
#include "window/qt/utf8_text.h"

namespace {

using tamvelo::bench::Clock;
using tamvelo::bench::Figures;
using tamvelo::bench::Kind;
using tamvelo::bench::Seconds;

// A field of /proc/self/status, in bytes.
double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  while (status >> name) {
    double kib = 0;
    if (name == field + ":" && status >> kib) return kib * 1024;
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Gives freed memory back and starts a new peak, so each case is measured from where it starts.
double StartMeasuring() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusBytes("VmRSS");
}

double PeakSince(double start) { return StatusBytes("VmHWM") - start; }

void ShowAndSettle(QWidget& widget) {
  widget.show();
  QApplication::processEvents();
  widget.repaint();
}

// A bare QLineEdit beside a button, filled with the focus in it and then left for the button, as
// Edit1 is on a click on Calculate: the line edit's own share of the figures.
void MeasureBareLineEdit(const QString& text, Figures& figures) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* button = new QPushButton(&window);
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setGeometry(0, 0, 41, 21);
  button->setGeometry(50, 0, 75, 25);
  ShowAndSettle(window);
  edit->setFocus(Qt::MouseFocusReason);
  const double start = StartMeasuring();
  edit->setText(text);
  edit->repaint();
  const Clock::time_point leaving = Clock::now();
  button->setFocus(Qt::MouseFocusReason);
  edit->repaint();
  figures.fieldFocusOut = Seconds(Clock::now() - leaving);
  figures.fieldBytes = PeakSince(start);
}

// The whole program: the text into Edit1, a click on Calculate, and the box or the listing drawn.
// Returns nothing when the window answered otherwise than expected.
std::optional<Figures> MeasureProgram(const QString& text, bool expectBox) {
  tamvelo::TForm1 form;
  ShowAndSettle(form);
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
  auto* out = form.findChild<QPlainTextEdit*>(tamvelo::ToQString(tamvelo::layout::kOutputAreaName));
  auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Button1"));
  Figures figures;
  const double start = StartMeasuring();

  // The field has the focus, as after a paste, and loses it to the button as on a real click.
  field->setFocus(Qt::MouseFocusReason);
  const Clock::time_point filling = Clock::now();
  field->setText(text);
  field->repaint();
  figures.fill = Seconds(Clock::now() - filling);

  bool sawBox = false;
  Clock::time_point answered{};
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    box->repaint();
    answered = Clock::now();
    sawBox = true;
    box->accept();
  });
  watch.start();
  const Clock::time_point clicked = Clock::now();
  calculate->setFocus(Qt::MouseFocusReason);
  calculate->click();
  if (!sawBox) {
    out->repaint();
    answered = Clock::now();
  }
  watch.stop();
  figures.answer = Seconds(answered - clicked);
  figures.programBytes = PeakSince(start);
  const bool listed = out->toPlainText().startsWith(QStringLiteral("I:1x"));
  if (sawBox != expectBox || listed == expectBox) return std::nullopt;
  return figures;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Offscreen unless a platform is chosen, such as xcb on a real X server.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tamvelo::SetUpApplication(application);
  const int onlyKind = argc > 1 ? std::atoi(argv[1]) : -1;
  const std::size_t onlySize = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0;
  return tamvelo::bench::RunCases(
      onlyKind,
      [](const Kind& kind, std::size_t size) {
        const QString text = QString::fromStdString(tamvelo::bench::FieldText(kind, size));
        std::optional<Figures> figures = MeasureProgram(text, kind.endsInBox);
        if (figures) MeasureBareLineEdit(text, *figures);
        return figures;
      },
      [onlySize](const Kind&, std::size_t size, const std::optional<Figures>&) {
        return onlySize != 0 && size != onlySize;
      });
}
