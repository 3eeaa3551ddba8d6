/*
 * While the guard lives, messages of the "qt.qpa" categories are held back and others pass on to
 * the previous handler. A fatal message ends the program with a hint about the display; otherwise
 * the destructor replays what was held, in order.
 */
#include "window/qt/display_check.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tamvelo {

namespace {

// The category is kept as a bare pointer, so its string must last until the replay.
struct HeldMessage {
  QtMsgType type;
  const char* category;
  QString text;
};

// Qt's message handler is a plain function pointer, so its state has to live here; only one guard
// exists, around the application's construction.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HandleStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(
        "tamvelo: Keine grafische Anzeige erreichbar. Setzen Sie DISPLAY (X11) oder "
        "WAYLAND_DISPLAY auf eine laufende Anzeige.\n",
        stderr);
    // Ends at once with code 2, without destructors, so the held messages are not replayed.
    std::_Exit(2);
  }
  // Compares the first 6 characters, so "qt.qpa.plugin" is held too.
  if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) {
    heldMessages.push_back({type, context.category, text});
    return;
  }
  if (previousHandler != nullptr) previousHandler(type, context, text);
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard() {
  previousHandler = qInstallMessageHandler(HandleStartupMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
  qInstallMessageHandler(previousHandler);
  if (previousHandler == nullptr) return;
  for (const HeldMessage& m : heldMessages) {
    previousHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
  }
  heldMessages.clear();
}

}  // namespace tamvelo
