// The console's two messages: the free-spin banner, an ivory card in a gold
// frame with a wine ribbon at the right for the series total, and the
// short-credit panel, a wine plaque lettered in gold.

#include <QPainter>
#include <QPainterPath>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/panel_art.h"

namespace zibor::art {
namespace {

constexpr qreal kRibbonWidth = kSeriesRibbonWidth;

// The lacquered wine of the ribbon and the plaque, light at `top`, dark at `bottom`.
QLinearGradient WineGradient(qreal top, qreal bottom) {
  return ShadesDown(top, bottom, {{0.0, palette::kWineLight}, {0.5, palette::kWine}, {1.0, palette::kWineDark}});
}

}  // namespace

QImage DrawSeriesBanner(int w, int h) {
  QImage canvas = NewCanvas(w, h);
  QPainter p;
  BeginPainting(p, canvas);
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  DrawPlate(p, outer, 9,
            ShadesDown(0, h, {{0.0, palette::kParchmentLight}, {0.6, palette::kCream}, {1.0, palette::kParchment}}),
            {palette::kGoldDark, 1.0, 2, 110});
  // A row of small gold stars along the top and bottom edges.
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(GoldGradient(QPointF(0, 0), QPointF(0, h))));
  for (qreal x = 24; x < w - kRibbonWidth - 16; x += 36) {
    p.drawPath(StarPath(QPointF(x, 9), 3.6, 1.5, 5));
    p.drawPath(StarPath(QPointF(x + 18, h - 9), 3.6, 1.5, 5));
  }
  // The ribbon for the total.
  const QRectF ribbon(w - kRibbonWidth - 6, 6, kRibbonWidth, h - 12);
  DrawPlate(p, ribbon, 6, WineGradient(ribbon.top(), ribbon.bottom()), {palette::kGoldDeep, 1.0, 1, 90}, 2);
  DrawLettering(p, QStringLiteral("SERIES WIN"), GameFont(kSansFamily, 11), ribbon.adjusted(4, 5, -4, -ribbon.height() / 2 - 4),
                QBrush(GoldGradient(QPointF(0, ribbon.top()), QPointF(0, ribbon.top() + 14))), QColor(30, 4, 8), 1.2, 0.8);
  DrawGoldFrame(p, outer, 9, 3);
  p.end();
  return canvas;
}

QImage DrawNoCreditPanel(int w, int h, const QString& caption) {
  QImage canvas = NewCanvas(w, h);
  QPainter p;
  BeginPainting(p, canvas);
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  DrawPlate(p, outer, 8, WineGradient(0, h), {palette::kGoldDeep, 1.0, 0, 0}, 3);
  // A thin engraved rule inside the frame, and a coin on each side.
  p.setPen(QPen(QColor(255, 220, 150, 90), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(outer.adjusted(6, 6, -6, -6), 5, 5);
  for (const qreal x : {22.0, w - 22.0}) {
    const QRectF coin(x - 10, h / 2.0 - 10, 20, 20);
    p.setPen(QPen(palette::kGoldDeep, 1.0));
    p.setBrush(QBrush(GoldGradient(coin.topLeft(), coin.bottomRight())));
    p.drawEllipse(coin);
    p.setPen(QPen(palette::kGoldDark, 1.0));
    p.drawEllipse(coin.adjusted(4, 4, -4, -4));
  }
  DrawLettering(p, caption, GameFont(kComicFamily, 26), outer.adjusted(38, 6, -38, -6),
                QBrush(GoldGradient(QPointF(0, 8), QPointF(0, h - 8))), QColor(30, 4, 8), 2.2, 1.5);
  p.end();
  return canvas;
}

}  // namespace zibor::art
