#include "window/qt/display_failure_guard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "window/qt/platform_failure_text.h"

namespace tamvelo {

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// Qt's message handler is a plain function pointer, so its state has to live here; only one guard
// exists, around the application's construction. Qt calls the handler on any thread, and a
// platform plugin may start threads of its own while it loads.
QtMessageHandler previousHandler = nullptr;
std::mutex heldMessagesLock;
std::vector<HeldMessage> heldMessages;
// Standard error as it was, while it points into `heldOutput`, a file in memory: the Wayland
// library writes its complaints there directly.
int savedStandardError = -1;
int heldOutput = -1;

void RestoreStandardError() {
  if (savedStandardError < 0) return;
  std::fflush(stderr);
  dup2(savedStandardError, STDERR_FILENO);
  close(savedStandardError);
  savedStandardError = -1;
}

void PassOnHeldOutput() {
  if (heldOutput < 0) return;
  char buffer[4096];
  ssize_t n = 0;
  lseek(heldOutput, 0, SEEK_SET);
  while ((n = read(heldOutput, buffer, sizeof buffer)) > 0) {
    if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(n)) != n) break;
  }
  close(heldOutput);
  heldOutput = -1;
}

void HandleStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard lock(heldMessagesLock);
  if (type == QtFatalMsg) {
    QStringList messages;
    for (const HeldMessage& m : heldMessages) messages << m.text;
    RestoreStandardError();
    const QByteArray line =
        QStringLiteral("tamvelo: %1\n").arg(PlatformFailureText(messages, text)).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(2);
  }
  heldMessages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard() {
  previousHandler = qInstallMessageHandler(HandleStartupMessage);
  heldOutput = memfd_create("tamvelo-startup-messages", MFD_CLOEXEC);
  if (heldOutput < 0) return;
  std::fflush(stderr);
  savedStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (savedStandardError < 0 || dup2(heldOutput, STDERR_FILENO) < 0) {
    RestoreStandardError();
    close(heldOutput);
    heldOutput = -1;
  }
}

DisplayFailureGuard::~DisplayFailureGuard() {
  RestoreStandardError();
  PassOnHeldOutput();
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> held;
  {
    const std::lock_guard lock(heldMessagesLock);
    held = std::exchange(heldMessages, {});
  }
  for (const HeldMessage& m : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    if (previousHandler != nullptr) {
      previousHandler(m.type, context, m.text);
    } else {
      qt_message_output(m.type, context, m.text);
    }
  }
}

}  // namespace tamvelo
