/*
 * Turns the messages collected during Qt's start-up into one German explanation.
 * PlatformFailureText walks them in order, because a plugin's complaint about its display is
 * expected before Qt's note that the plugin could not be loaded, and the first supplies the cause
 * for the second. DisplayReason and MissingPluginReason word the causes from the environment and
 * from Qt's fatal text. The closing advice depends on whether a display was unreachable and
 * whether QT_QPA_PLATFORM is set.
 */
#include "window/qt/platform_failure_text.h"

#include <QRegularExpression>
#include <array>

namespace tamvelo {

namespace {

// Links a plugin's name, as Qt quotes it in its messages, to the package to install.
struct PluginPackage {
  const char* plugin;
  const char* package;
};

// Debian 12's packages of Qt's platform plugins.
constexpr std::array kPluginPackages{
    PluginPackage{"wayland", "qt6-wayland"},     PluginPackage{"wayland-egl", "qt6-wayland"},
    PluginPackage{"xcb", "libqt6gui6"},          PluginPackage{"eglfs", "libqt6gui6"},
    PluginPackage{"linuxfb", "libqt6gui6"},      PluginPackage{"minimal", "libqt6gui6"},
    PluginPackage{"minimalegl", "libqt6gui6"},   PluginPackage{"offscreen", "libqt6gui6"},
    PluginPackage{"vkkhrdisplay", "libqt6gui6"}, PluginPackage{"vnc", "libqt6gui6"},
};

QString DisplayReason(const char* variable, const QString& kind) {
  const QString value = qEnvironmentVariable(variable);
  // A variable that is set but empty counts as not set.
  if (value.isEmpty()) return QStringLiteral("%1 ist nicht gesetzt").arg(QLatin1String(variable));
  // One arg() call fills all the places at once, so a %3 inside the user's value stays as typed.
  return QStringLiteral("die %1 „%2“ (%3) antwortet nicht")
      .arg(kind, value, QLatin1String(variable));
}

QString MissingPluginReason(const QString& plugin, const QString& fatalText) {
  for (const PluginPackage& known : kPluginPackages) {
    if (plugin == QLatin1String(known.plugin)) {
      return QStringLiteral("das Qt-Plattform-Plugin „%1“ fehlt (Debian-Paket %2)")
          .arg(plugin, QLatin1String(known.package));
    }
  }
  // The last captured character may not be a full stop, so "eglfs, xcb." yields "eglfs, xcb".
  static const QRegularExpression available(
      QStringLiteral("Available platform plugins are: ([^\n]*[^.\n])"));
  const QRegularExpressionMatch match = available.match(fatalText);
  QString reason = QStringLiteral("Qt kennt keine Plattform „%1“").arg(plugin);
  if (match.hasMatch()) reason += QStringLiteral(" (vorhanden: %1)").arg(match.captured(1));
  return reason;
}

}  // namespace

QString PlatformFailureText(const QStringList& messages, const QString& fatalText) {
  static const QRegularExpression notFound(
      QStringLiteral("^Could not find the Qt platform plugin \"([^\"]*)\""));
  static const QRegularExpression notLoaded(
      QStringLiteral("^Could not load the Qt platform plugin \"([^\"]*)\""));

  QStringList reasons;
  // The cause from a display complaint, held until the load failure it explains. It is cleared
  // once used, so the next plugin's failure cannot inherit it.
  QString pendingReason;
  // The variables of the displays that could not be reached.
  QStringList missingDisplays;
  for (const QString& message : messages) {
    if (message.startsWith(QLatin1String("could not connect to display"))) {
      pendingReason = DisplayReason("DISPLAY", QStringLiteral("X-Anzeige"));
      missingDisplays << QStringLiteral("DISPLAY");
    } else if (message.startsWith(QLatin1String("Failed to create wl_display"))) {
      pendingReason = DisplayReason("WAYLAND_DISPLAY", QStringLiteral("Wayland-Anzeige"));
      missingDisplays << QStringLiteral("WAYLAND_DISPLAY");
    } else if (const QRegularExpressionMatch found = notFound.match(message); found.hasMatch()) {
      reasons << MissingPluginReason(found.captured(1), fatalText);
    } else if (const QRegularExpressionMatch loaded = notLoaded.match(message); loaded.hasMatch()) {
      reasons << (pendingReason.isEmpty()
                      ? QStringLiteral("das Qt-Plattform-Plugin „%1“ lässt sich nicht laden")
                            .arg(loaded.captured(1))
                      : pendingReason);
      pendingReason.clear();
    }
  }
  // Without a recognised cause, Qt's own text has to serve; only its first line is taken, as the
  // result is a single line.
  if (reasons.isEmpty()) reasons << fatalText.section(u'\n', 0, 0);

  const QString joined = reasons.join(QLatin1String("; "));
  if (missingDisplays.isEmpty()) {
    return QStringLiteral("Die grafische Oberfläche kann nicht starten: %1.").arg(joined);
  }
  // A platform chosen in QT_QPA_PLATFORM is the only one Qt tries, even where another display
  // would answer.
  const QString forced = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!forced.isEmpty()) {
    // Several messages can concern the same display, but the advice should name each variable
    // once, as in "DISPLAY oder WAYLAND_DISPLAY".
    missingDisplays.removeDuplicates();
    return QStringLiteral(
               "Keine grafische Anzeige erreichbar: %1, und QT_QPA_PLATFORM=%2 lässt Qt keine "
               "andere Plattform versuchen. Heben Sie QT_QPA_PLATFORM auf oder setzen Sie %3 auf "
               "eine laufende Anzeige.")
        .arg(joined, forced, missingDisplays.join(QLatin1String(" oder ")));
  }
  return QStringLiteral(
             "Keine grafische Anzeige erreichbar: %1. Setzen Sie DISPLAY (X11) oder "
             "WAYLAND_DISPLAY auf eine laufende Anzeige.")
      .arg(joined);
}

}  // namespace tamvelo
