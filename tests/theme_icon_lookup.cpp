// Looks an icon up by name through the desktop's icon theme, as Qt does for a program's windows
// and menus, with no icon engine plugin at hand (Qt's SVG engine among them), so only images Qt
// reads itself, such as PNG, can answer. Usage: theme_icon_lookup <icon name> <size>. Ends with 0
// when the theme has the icon at exactly that size; says what it found otherwise.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: theme_icon_lookup <icon name> <size>\n");
    return 2;
  }
  const QString name = QString::fromLocal8Bit(argv[1]);
  const int edge = QString::fromLocal8Bit(argv[2]).toInt();
  const QSize size(edge, edge);
  // Qt looks for icon engines when it meets the first icon, so from here on it finds none.
  QCoreApplication::setLibraryPaths({});

  const QIcon icon = QIcon::fromTheme(name);
  const QPixmap pixmap = icon.pixmap(size);
  if (icon.isNull() || !icon.availableSizes().contains(size) || pixmap.size() != size) {
    std::fprintf(stderr, "theme \"%s\" in %s: icon %s %s, sizes:", qPrintable(QIcon::themeName()),
                 qPrintable(QIcon::themeSearchPaths().join(QLatin1Char(':'))), argv[1],
                 icon.isNull() ? "not found" : "found");
    for (const QSize& s : icon.availableSizes()) std::fprintf(stderr, " %d", s.width());
    std::fprintf(stderr, "\n");
    return 1;
  }
  return 0;
}
