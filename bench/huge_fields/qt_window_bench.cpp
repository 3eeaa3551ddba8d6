// Huge field texts in the real Qt window, on a real X server: for each kind and size, the time a
// paste (Ctrl+V) of the text, copied in another program, takes to put it into Edit1, the time from
// Calculate until the error box or the listing is shown, and the peak memory above what the
// process held before, for the whole program and for a bare QLineEdit taking the same paste, in
// turns. The clipboard's owner is xclip, so the text crosses the X server as it does from any other
// program. Arguments: a kind (0 to 2) and a size narrow the run to one kind, which `run` gives a
// process of its own so that no kind's memory shows in another's, or to one case, for a profiler.
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryFile>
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

// Another X client, xclip, owning the clipboard with `text`, as when it was copied elsewhere; it is
// ended with the object.
class ClipboardOwner {
 public:
  explicit ClipboardOwner(const std::string& text) {
    file_.open();
    file_.write(text.data(), static_cast<qint64>(text.size()));
    file_.flush();
    QEventLoop owned;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &owned,
                     &QEventLoop::quit);
    QTimer::singleShot(10'000, &owned, &QEventLoop::quit);
    xclip_.setStandardErrorFile(QProcess::nullDevice());
    xclip_.start(QStringLiteral("xclip"),
                 {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                  QStringLiteral("clipboard"), QStringLiteral("-in"), file_.fileName()});
    owned.exec();
  }
  ClipboardOwner(const ClipboardOwner&) = delete;
  ClipboardOwner& operator=(const ClipboardOwner&) = delete;
  ~ClipboardOwner() {
    xclip_.kill();
    xclip_.waitForFinished();
  }

 private:
  QTemporaryFile file_;
  QProcess xclip_;
};

// Ctrl+V into `field` over whatever it holds, as typed, and the field drawn again: the seconds
// that took.
double Paste(QLineEdit& field) {
  field.setFocus(Qt::MouseFocusReason);
  field.selectAll();
  const Clock::time_point pasting = Clock::now();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(&field, &press);
  QApplication::sendEvent(&field, &release);
  field.repaint();
  return Seconds(Clock::now() - pasting);
}

// A bare QLineEdit beside a button, taking the paste and then leaving the focus for the button, as
// Edit1 does on a click on Calculate: the floor for the program's figures.
void MeasureBareLineEdit(const std::string& text, Figures& figures) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* button = new QPushButton(&window);
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setGeometry(0, 0, 41, 21);
  button->setGeometry(50, 0, 75, 25);
  ShowAndSettle(window);
  const ClipboardOwner owner(text);
  const double start = StartMeasuring();
  figures.fieldFill = Paste(*edit);
  const Clock::time_point leaving = Clock::now();
  button->setFocus(Qt::MouseFocusReason);
  edit->repaint();
  figures.fieldFocusOut = Seconds(Clock::now() - leaving);
  figures.fieldBytes = PeakSince(start);
  if (edit->text().size() != static_cast<qsizetype>(text.size())) figures.fieldFill = -1;
}

// The whole program: the text into Edit1, a click on Calculate, and the box or the listing drawn.
// Returns nothing when the window answered otherwise than expected.
std::optional<Figures> MeasureProgram(const std::string& text, bool expectBox) {
  tamvelo::TForm1 form;
  ShowAndSettle(form);
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
  auto* out = form.findChild<QPlainTextEdit*>(tamvelo::ToQString(tamvelo::layout::kOutputAreaName));
  auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Button1"));
  Figures figures;
  const ClipboardOwner owner(text);
  const double start = StartMeasuring();

  // The field keeps the focus after the paste and loses it to the button as on a real click.
  figures.fill = Paste(*field);
  if (field->text().size() != static_cast<qsizetype>(text.size())) return std::nullopt;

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
  // On the X server: the offscreen platform has a clipboard of its own, not the one programs
  // share.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  tamvelo::SetUpApplication(application);
  const int onlyKind = argc > 1 ? std::atoi(argv[1]) : -1;
  const std::size_t onlySize = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0;
  return tamvelo::bench::RunCases(
      onlyKind,
      [programFirst = true](const Kind& kind, std::size_t size) mutable {
        const std::string text = tamvelo::bench::FieldText(kind, size);
        // The two sides take turns at going first, so neither always meets the warmer caches.
        programFirst = !programFirst;
        Figures bare;
        if (!programFirst) MeasureBareLineEdit(text, bare);
        std::optional<Figures> figures = MeasureProgram(text, kind.endsInBox);
        if (programFirst) MeasureBareLineEdit(text, bare);
        if (!figures || bare.fieldFill < 0) return std::optional<Figures>();
        figures->fieldFill = bare.fieldFill;
        figures->fieldFocusOut = bare.fieldFocusOut;
        figures->fieldBytes = bare.fieldBytes;
        return figures;
      },
      [onlySize](const Kind&, std::size_t size, const std::optional<Figures>&) {
        return onlySize != 0 && size != onlySize;
      });
}
