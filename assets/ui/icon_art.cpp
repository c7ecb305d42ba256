// The program's icon: a gold coin with a ruby star, crisp at every size.

#include <QPainter>
#include <QPainterPath>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/panel_art.h"

namespace zibor::art {

// Drawn on a 64-unit grid scaled to the requested size: at 16 the factor is 0.25, so the coin's
// radius of 26 becomes 6.5 px. save/restore undoes the scale and the render hint for the caller.
void PaintIcon(QPainter& p, double size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  const QPointF c(32, 32);
  // A wine tile under the coin.
  QPainterPath tile;
  tile.addRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
  QLinearGradient wine(0, 0, 0, 64);
  wine.setColorAt(0, palette::kWineLight);
  wine.setColorAt(1, palette::kWineDark);
  p.setPen(QPen(palette::kGoldDark, 1.5));
  p.setBrush(wine);
  p.drawPath(tile);
  QRadialGradient gold(c + QPointF(-8, -9), 36);
  gold.setColorAt(0.0, palette::kGoldPale);
  gold.setColorAt(0.5, palette::kGold);
  gold.setColorAt(1.0, palette::kGoldDeep);
  p.setPen(QPen(palette::kGoldDeep, 1.5));
  p.setBrush(gold);
  p.drawEllipse(c, 26, 26);
  p.setPen(QPen(QColor(120, 80, 20, 180), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 21, 21);
  QRadialGradient ruby(c + QPointF(-4, -5), 22);
  ruby.setColorAt(0.0, palette::kRubyLight);
  ruby.setColorAt(0.6, palette::kRuby);
  ruby.setColorAt(1.0, palette::kRubyDark);
  p.setPen(QPen(QColor(60, 0, 8), 1.2));
  p.setBrush(ruby);
  // The star's centre is shifted one unit below the coin's centre.
  p.drawPath(StarPath(c + QPointF(0, 1), 18, 7.5, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(c + QPointF(-9, -13), 6, 3);
  p.restore();
}

QImage DrawIconImage(int size) {
  QImage canvas = NewCanvas(size, size);
  QPainter p;
  BeginPainting(p, canvas);
  PaintIcon(p, size);
  p.end();
  return canvas;
}

QIcon DrawAppIcon() {
  QIcon icon;
  // Each of the seven sizes is painted from the vector shapes rather than scaled from one bitmap,
  // so QIcon can pick the pixmap nearest the size it needs.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(DrawIconImage(size)));
  return icon;
}

}  // namespace zibor::art
