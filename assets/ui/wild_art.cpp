// The WILD: a midnight medallion in gold with a ruby banner that reads WILD,
// and the golden disc marked X2 that it turns into when it doubles a pay.

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/symbol_art.h"

namespace zibor::art {
namespace {

constexpr double kPi = std::numbers::pi;
// Every shape in the medallion and the disc is placed around the cell's centre.
const QPointF kCentre(50, 50);
// An 80-pixel disc, leaving 10 pixels of parchment on each side of the 100-pixel cell.
constexpr qreal kDiscRadius = 40;

void DrawMedallion(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(kCentre, kDiscRadius, kDiscRadius);
  // Centred 10 left and 12 above the disc's middle, so the night sky is lightest at the upper
  // left.
  QRadialGradient night(kCentre + QPointF(-10, -12), 52);
  night.setColorAt(0.0, QColor(120, 60, 190));
  night.setColorAt(0.55, QColor(56, 18, 110));
  night.setColorAt(1.0, QColor(20, 4, 44));
  DrawEmbossed(p, disc, night, palette::kGoldDeep, 0, 2.5, 120);
  // Stars scattered over the night.
  p.setPen(Qt::NoPen);
  const QPointF stars[] = {{34, 26}, {62, 22}, {74, 36}, {28, 72}, {66, 76}, {50, 18}, {22, 46}, {78, 60}};
  for (int i = 0; i < 8; ++i) {
    // Opacity cycles 170, 180, 190 and the outer radius 2.6, 3.6, 4.6 over every three stars, so
    // they do not all look alike.
    p.setBrush(QColor(255, 236, 170, 170 + 10 * (i % 3)));
    p.drawPath(StarPath(stars[i], 2.6 + (i % 3), 1.0, 4, 0));
  }
  // A 86-pixel square whose corner radius, 43, is half its side, so the frame is a ring three
  // pixels outside the disc.
  DrawGoldFrame(p, QRectF(kCentre.x() - kDiscRadius - 3, kCentre.y() - kDiscRadius - 3, 2 * kDiscRadius + 6,
                          2 * kDiscRadius + 6),
                kDiscRadius + 3, 6);
  // The banner across the middle.
  QPainterPath banner;
  // Notched ends: the banner runs x 4..96 across the ring, cut in to x 9 and x 91 at y 50.
  banner.moveTo(4, 40);
  banner.lineTo(96, 40);
  banner.lineTo(91, 50);
  banner.lineTo(96, 61);
  banner.lineTo(4, 61);
  banner.lineTo(9, 50);
  banner.closeSubpath();
  QLinearGradient ruby(0, 40, 0, 61);
  ruby.setColorAt(0.0, palette::kRubyLight);
  ruby.setColorAt(0.5, palette::kRuby);
  ruby.setColorAt(1.0, palette::kRubyDark);
  DrawEmbossed(p, banner, ruby, palette::kGoldDark, 1.6, 2.0, 130);
  // The lettering box, x 12..88, stays inside the notches.
  DrawLettering(p, QStringLiteral("WILD"), GameFont(kSansFamily, 22), QRectF(12, 41, 76, 19),
                GoldGradient(QPointF(0, 42), QPointF(0, 60)), QColor(60, 10, 4), 2.0, 1.2);
  // A crown star above and below the banner.
  DrawEmbossed(p, StarPath(QPointF(50, 27), 9, 4, 5), GoldGradient(QPointF(41, 18), QPointF(59, 36)),
               palette::kGoldDeep, 1.0, 1.0, 100);
  // The larger star above at y 27 and the smaller below at y 74 clear the banner's edges at y 40
  // and 61.
  DrawEmbossed(p, StarPath(QPointF(50, 74), 7, 3, 5), GoldGradient(QPointF(43, 67), QPointF(57, 81)),
               palette::kGoldDeep, 1.0, 1.0, 100);
}

}  // namespace

QImage DrawWildSymbol() {
  QImage canvas = NewCanvas(kCellPixels, kCellPixels);
  QPainter p;
  BeginPainting(p, canvas);
  DrawParchmentCell(p, kCellPixels);
  DrawMedallion(p);
  p.end();
  return canvas;
}

QImage DrawWildDisc(double markFade, double phase) {
  QImage canvas = NewCanvas(kCellPixels, kCellPixels);
  QPainter p;
  BeginPainting(p, canvas);
  DrawParchmentCell(p, kCellPixels);
  // One full turn over phase 0..1, so phase 1 looks the same as phase 0 and the animation loops
  // without a jump.
  const double turn = 2 * kPi * phase;
  // A warm glow that breathes with the shimmer.
  QRadialGradient glow(kCentre, 50);
  // The centre's opacity runs 100..200 with sin(turn): 150 at phase 0, 200 at a quarter.
  glow.setColorAt(0.0, QColor(255, 220, 120, static_cast<int>(150 + 50 * std::sin(turn))));
  glow.setColorAt(1.0, QColor(255, 220, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(kCentre, 50, 50);

  QPainterPath disc;
  // Radius 43, the same as the medallion's ring, so the coin covers the space the ring took.
  disc.addEllipse(kCentre, kDiscRadius + 3, kDiscRadius + 3);
  QRadialGradient gold(kCentre + QPointF(-12, -14), 58);
  gold.setColorAt(0.0, palette::kGoldPale);
  gold.setColorAt(0.35, palette::kGoldLight);
  gold.setColorAt(0.75, palette::kGold);
  gold.setColorAt(1.0, palette::kGoldDark);
  DrawEmbossed(p, disc, gold, palette::kGoldDeep, 1.5, 2.5, 120);
  // The milled edge of the coin.
  p.setPen(QPen(QColor(120, 80, 20, 160), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kCentre, kDiscRadius - 3, kDiscRadius - 3);
  // 48 ticks, one every 7.5 degrees, each from radius 39 to 42 across the disc's edge.
  for (int i = 0; i < 48; ++i) {
    const double a = 2 * kPi * i / 48;
    p.drawLine(QPointF(50 + (kDiscRadius - 1) * std::cos(a), 50 + (kDiscRadius - 1) * std::sin(a)),
               QPointF(50 + (kDiscRadius + 2) * std::cos(a), 50 + (kDiscRadius + 2) * std::sin(a)));
  }
  // The shimmer: a bright band that turns round the coin once per loop.
  p.save();
  // The clip keeps the sheen on the coin.
  p.setClipPath(disc);
  // The start angle moves back by phase times 360 degrees, so the bands go round once per loop.
  QConicalGradient sheen(kCentre, -phase * 360.0);
  sheen.setColorAt(0.0, QColor(255, 255, 255, 150));
  sheen.setColorAt(0.08, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.42, QColor(255, 255, 255, 0));
  // A bright band at the start angle and a weaker one opposite it, half a turn away.
  sheen.setColorAt(0.5, QColor(255, 255, 255, 110));
  sheen.setColorAt(0.58, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.92, QColor(255, 255, 255, 0));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawEllipse(kCentre, kDiscRadius + 3, kDiscRadius + 3);
  p.restore();

  if (markFade > 0) {
    p.save();
    // Opacity is capped at 1, so a fade above 1 draws the same as exactly 1.
    p.setOpacity(std::min(1.0, markFade));
    DrawLettering(p, QStringLiteral("X2"), GameFont(kSansFamily, 40), QRectF(22, 26, 56, 48),
                  QBrush(palette::kRuby), palette::kGoldDeep, 2.5, 1.8);
    p.restore();
  }
  // Two sparkles that orbit with the sheen.
  for (int k = 0; k < 2; ++k) {
    // The two sparkles are half a turn apart at radius 33: at phase 0 they stand straight above
    // and below the centre, at (50,17) and (50,83).
    const double a = turn + kPi * k - kPi / 2;
    const QPointF at(50 + 33 * std::cos(a), 50 + 33 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawPath(StarPath(at, 6, 1.3, 4, 0));
  }
  p.end();
  return canvas;
}

}  // namespace zibor::art
