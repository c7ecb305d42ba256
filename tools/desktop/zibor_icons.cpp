// zibor-icons FOLDER: writes the game's icon for the desktop's menus, drawn by
// the game's own icon art: FOLDER/<n>x<n>/apps/NAME.png for each size of the
// hicolor theme, and FOLDER/scalable/apps/NAME.svg.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "assets/ui/panel_art.h"

int main(int argc, char** argv) {
  // Needs exactly FOLDER and NAME; anything else exits with 2.
  if (argc != 3) {
    std::fputs("usage: zibor-icons FOLDER NAME\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  // Each size gets its own folder, e.g. 48 gives FOLDER/48x48/apps/NAME.png; mkpath makes missing
  // parents, and the first failure exits with 1.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QString file = dir + QStringLiteral("/") + name + QStringLiteral(".png");
    if (!QDir().mkpath(dir) || !zibor::art::DrawIconImage(size).save(file, "PNG")) {
      std::fprintf(stderr, "zibor-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  const QString dir = folder + QStringLiteral("/scalable/apps");
  const QString file = dir + QStringLiteral("/") + name + QStringLiteral(".svg");
  // This failure exits with 1 without a message.
  if (!QDir().mkpath(dir)) return 1;
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(64, 64));
  // The view box matches the 64 size that PaintIcon draws for, so one drawing unit is one SVG
  // unit.
  svg.setViewBox(QRect(0, 0, 64, 64));
  svg.setTitle(QStringLiteral("Slot Zibor"));
  QPainter p;
  if (!p.begin(&svg)) {
    std::fprintf(stderr, "zibor-icons: cannot write %s\n", qPrintable(file));
    return 1;
  }
  zibor::art::PaintIcon(p, 64);
  // Ending the painter finishes writing the SVG file.
  p.end();
  return 0;
}
