// The payline markers: the line's number on a bevelled square of the line's
// own colour (played) or of grey (not played).

#include <QPainter>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/panel_art.h"
#include "presentation/line_geometry.h"

namespace zibor::art {

QImage DrawLineMarker(int line, bool played) {
  const Rgb rgb = kLineGeometry[static_cast<std::size_t>(line - 1)].colour;
  const QColor base = played ? QColor(rgb.r, rgb.g, rgb.b) : QColor(128, 128, 132);
  QImage canvas = NewCanvas(kMarkerPixels, kMarkerPixels);
  QPainter p;
  BeginPainting(p, canvas);
  const QRectF outer(0.5, 0.5, kMarkerPixels - 1, kMarkerPixels - 1);
  // Gold rim for played lines, pewter for the others.
  QLinearGradient rim(outer.topLeft(), outer.bottomRight());
  rim.setColorAt(0.0, played ? palette::kGoldPale : QColor(220, 220, 220));
  rim.setColorAt(1.0, played ? palette::kGoldDark : QColor(90, 90, 94));
  p.setPen(QPen(QColor(20, 10, 4), 1.0));
  p.setBrush(rim);
  p.drawRoundedRect(outer, 5, 5);
  const QRectF face = outer.adjusted(2.5, 2.5, -2.5, -2.5);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0.0, Mix(base, Qt::white, 0.3));
  fill.setColorAt(0.5, base);
  fill.setColorAt(1.0, Mix(base, Qt::black, 0.3));
  p.setPen(QPen(Mix(base, Qt::black, 0.55), 0.8));
  p.setBrush(fill);
  p.drawRoundedRect(face, 3.5, 3.5);
  // A glassy highlight on the upper half.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawRoundedRect(QRectF(face.left() + 1, face.top() + 1, face.width() - 2, face.height() * 0.42), 3, 3);

  // Dark numbers on light colours, light numbers on dark ones.
  const double luma = 0.299 * base.red() + 0.587 * base.green() + 0.114 * base.blue();
  const bool darkText = luma > 140;
  const QColor ink = played ? (darkText ? QColor(16, 10, 30) : QColor(255, 255, 255)) : QColor(40, 40, 44);
  const QColor edge = played ? (darkText ? QColor(255, 255, 255, 170) : QColor(0, 0, 0, 200))
                             : QColor(200, 200, 204, 170);
  DrawLettering(p, QString::number(line), GameFont(kSansFamily, 17), face.adjusted(3.5, 3, -3.5, -3),
                QBrush(ink), edge, 2.0, 0);
  p.end();
  return canvas;
}

}  // namespace zibor::art
