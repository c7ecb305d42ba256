// The four picture symbols, richest first: a jewelled crown on a gold burst,
// a blue diamond in a halo, a golden bell, a pair of cherries.

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/symbol_art.h"

namespace zibor::art {
namespace {

constexpr double kPi = std::numbers::pi;

// Rays behind the richer symbols; `strength` 0..1 sets how rich.
void DrawHalo(QPainter& p, const QColor& colour, double strength, bool rays) {
  // Saved and restored so the halo's pen and brush do not carry over to the symbol painted on top.
  p.save();
  const QPointF c(50, 50);
  QRadialGradient halo(c, 50);
  QColor inner = colour;
  // Peak opacity scales with strength: 200 for the crown at 1.0, 150 for the diamond at 0.75, 90
  // for the bell at 0.45.
  inner.setAlpha(static_cast<int>(200 * strength));
  QColor outer = colour;
  outer.setAlpha(0);
  halo.setColorAt(0.0, inner);
  halo.setColorAt(1.0, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, 50, 50);
  if (rays) {
    QPainterPath burst;
    for (int i = 0; i < 16; ++i) {
      // Each of the 16 rays is a wedge centred on a sixteenth of the turn and 0.36 of a sixteenth
      // wide, about 8.1 degrees, reaching 70 pixels out, close to the cell's corners.
      const double a0 = (i - 0.18) * 2 * kPi / 16;
      const double a1 = (i + 0.18) * 2 * kPi / 16;
      burst.moveTo(c);
      burst.lineTo(c.x() + 70 * std::cos(a0), c.y() + 70 * std::sin(a0));
      burst.lineTo(c.x() + 70 * std::cos(a1), c.y() + 70 * std::sin(a1));
      burst.closeSubpath();
    }
    // The rays fade to clear by radius 52, so the last part of their 70-pixel reach does not show.
    QRadialGradient rayFade(c, 52);
    rayFade.setColorAt(0.0, QColor(255, 230, 140, static_cast<int>(200 * strength)));
    rayFade.setColorAt(1.0, QColor(255, 230, 140, 0));
    p.setBrush(rayFade);
    p.drawPath(burst);
  }
  p.restore();
}

void DrawSparkle(QPainter& p, QPointF c, qreal r) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  // A four-pointed star whose inner radius is 22 per cent of r.
  p.drawPath(StarPath(c, r, r * 0.22, 4, 0));
  p.restore();
}

void DrawGem(QPainter& p, QPointF c, qreal r, const QColor& light, const QColor& mid, const QColor& dark) {
  // The gradient's centre is shifted 0.35 r up and left and reaches 1.4 r, so the gem is lit from
  // the top-left and darkest at the lower right.
  QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.4);
  g.setColorAt(0.0, light);
  g.setColorAt(0.45, mid);
  g.setColorAt(1.0, dark);
  p.setPen(QPen(QColor(60, 36, 6), 0.8));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  // Leaves the painter with no pen and a white brush; later drawing here always sets its own pen
  // and brush first.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.3, r * 0.22);
}

void DrawCrown(QPainter& p) {
  // The only symbol whose halo has rays, matching its place as the richest.
  DrawHalo(p, palette::kGoldLight, 1.0, true);
  QPainterPath crown;
  crown.moveTo(18, 70);
  crown.lineTo(13, 33);
  crown.lineTo(32, 50);
  crown.lineTo(50, 22);
  crown.lineTo(68, 50);
  crown.lineTo(87, 33);
  crown.lineTo(82, 70);
  crown.closeSubpath();
  // Five-sided outline whose three points stand at (13,33), (50,22) and (87,33).
  DrawEmbossed(p, crown, GoldGradient(QPointF(14, 22), QPointF(86, 74)), palette::kGoldDeep, 1.6, 2.5, 120);
  // The band, with its gems.
  QPainterPath band;
  // The band (y 66..81) overlaps the body's base at y 70, so the join is hidden; the gems are
  // centred at its mid-height, 73.5.
  band.addRoundedRect(QRectF(16, 66, 68, 15), 3, 3);
  DrawEmbossed(p, band, GoldGradient(QPointF(16, 66), QPointF(16, 81)), palette::kGoldDeep, 1.4, 1.5, 100);
  DrawGem(p, QPointF(50, 73.5), 5, palette::kRubyLight, palette::kRuby, palette::kRubyDark);
  DrawGem(p, QPointF(31, 73.5), 4, palette::kSapphireLight, palette::kSapphire, palette::kSapphireDark);
  DrawGem(p, QPointF(69, 73.5), 4, palette::kSapphireLight, palette::kSapphire, palette::kSapphireDark);
  // Pearls on the points.
  for (QPointF tip : {QPointF(13, 31), QPointF(50, 19), QPointF(87, 31)}) {
    // Pearls sit 2 to 3 pixels above the three points, so they cap them.
    DrawGem(p, tip, 4.2, QColor(255, 255, 255), QColor(236, 228, 214), QColor(150, 136, 120));
  }
  // Drawn last of the gems, so the central ruby lies over the crown body at its middle.
  DrawGem(p, QPointF(50, 50), 6, palette::kRubyLight, palette::kRuby, palette::kRubyDark);
  DrawSparkle(p, QPointF(78, 18), 7);
  DrawSparkle(p, QPointF(22, 86), 5);
}

void DrawDiamond(QPainter& p) {
  // A softer halo without rays, one step down from the crown.
  DrawHalo(p, palette::kSapphireLight, 0.75, false);
  // Table from x 32 to 68 at y 22, girdle from 18 to 82 at y 38, then down to the tip at (50,86).
  const QPointF top[] = {{18, 38}, {32, 22}, {68, 22}, {82, 38}};
  const QPointF tip(50, 86);
  QPainterPath stone;
  stone.moveTo(top[0]);
  stone.lineTo(top[1]);
  stone.lineTo(top[2]);
  stone.lineTo(top[3]);
  stone.lineTo(tip);
  stone.closeSubpath();
  QLinearGradient body(18, 22, 82, 86);
  body.setColorAt(0.0, palette::kSapphireLight);
  body.setColorAt(0.5, palette::kSapphire);
  body.setColorAt(1.0, palette::kSapphireDark);
  DrawEmbossed(p, stone, body, QColor(6, 20, 70), 1.6, 2.5, 120);
  // Facets: alternate light and shade.
  p.save();
  // Clipped to the stone so facet strokes cannot spill outside its outline.
  p.setClipPath(stone);
  // The girdle is split into four 16-pixel segments, each joined to the tip as one triangular
  // facet.
  const QPointF girdle[] = {{18, 38}, {34, 38}, {50, 38}, {66, 38}, {82, 38}};
  const QColor light(220, 246, 255, 150), shade(4, 30, 110, 110);
  for (int i = 0; i < 4; ++i) {
    QPainterPath facet;
    facet.moveTo(girdle[i]);
    facet.lineTo(girdle[i + 1]);
    facet.lineTo(tip);
    facet.closeSubpath();
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
    // Even facets are light, odd ones shaded, so neighbours always differ.
    p.setBrush(i % 2 == 0 ? light : shade);
    p.drawPath(facet);
  }
  QPainterPath crownFacets;
  // A zigzag between the table at y 22 and the girdle at y 38: 32, 34, 42, 50, 58, 66, 68.
  crownFacets.moveTo(32, 22);
  crownFacets.lineTo(34, 38);
  crownFacets.lineTo(42, 22);
  crownFacets.lineTo(50, 38);
  crownFacets.lineTo(58, 22);
  crownFacets.lineTo(66, 38);
  crownFacets.lineTo(68, 22);
  p.setPen(QPen(QColor(255, 255, 255, 170), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(crownFacets);
  p.drawLine(QPointF(18, 38), QPointF(82, 38));
  // Restoring drops the clip, so the sparkles are drawn whole even where they reach past the
  // stone.
  p.restore();
  DrawSparkle(p, QPointF(30, 26), 8);
  DrawSparkle(p, QPointF(74, 60), 5);
}

void DrawBell(QPainter& p) {
  // The faintest halo of the three, without rays.
  DrawHalo(p, QColor(255, 210, 120), 0.45, false);
  QPainterPath bell;
  // Symmetric about x = 50: round top at y 16, flaring out to x 14..86 at the base, y 74.
  bell.moveTo(50, 16);
  bell.cubicTo(30, 16, 28, 34, 27, 50);
  bell.cubicTo(26, 62, 20, 68, 14, 74);
  bell.lineTo(86, 74);
  bell.cubicTo(80, 68, 74, 62, 73, 50);
  bell.cubicTo(72, 34, 70, 16, 50, 16);
  bell.closeSubpath();
  // Horizontal gradient with its brightest stop 30 per cent across, lighting the bell's left side.
  QLinearGradient body(20, 0, 80, 0);
  body.setColorAt(0.0, palette::kGoldDark);
  body.setColorAt(0.3, palette::kGoldPale);
  body.setColorAt(0.55, palette::kGold);
  body.setColorAt(1.0, palette::kGoldDeep);
  DrawEmbossed(p, bell, body, palette::kGoldDeep, 1.6, 2.5, 120);
  // The lip and the clapper.
  QPainterPath lip;
  // The lip (x 11..89, y 71..79) is drawn over the body's base and is wider than it.
  lip.addRoundedRect(QRectF(11, 71, 78, 8), 4, 4);
  DrawEmbossed(p, lip, GoldGradient(QPointF(11, 71), QPointF(89, 79)), palette::kGoldDeep, 1.2, 1.0, 90);
  // The clapper hangs below the lip, centred at y 84.
  DrawGem(p, QPointF(50, 84), 6, palette::kGoldPale, palette::kGold, palette::kGoldDeep);
  // A ribbon bow on top.
  QPainterPath bow;
  // Two loops meeting at (50,14), just above the bell's top at y 16.
  bow.moveTo(50, 14);
  bow.cubicTo(40, 4, 30, 8, 34, 16);
  bow.cubicTo(38, 22, 46, 18, 50, 14);
  bow.cubicTo(54, 18, 62, 22, 66, 16);
  bow.cubicTo(70, 8, 60, 4, 50, 14);
  QLinearGradient ribbon(0, 4, 0, 22);
  ribbon.setColorAt(0.0, palette::kRubyLight);
  ribbon.setColorAt(1.0, palette::kRuby);
  DrawEmbossed(p, bow, ribbon, palette::kRubyDark, 1.2, 1.0, 90);
  // A small ruby knot covers the point where the loops meet.
  DrawGem(p, QPointF(50, 14), 3.5, palette::kRubyLight, palette::kRuby, palette::kRubyDark);
  // Shine on the body.
  p.setPen(QPen(QColor(255, 255, 240, 170), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath shine;
  shine.moveTo(39, 28);
  shine.cubicTo(35, 38, 35, 50, 34, 60);
  p.drawPath(shine);
}

void DrawCherry(QPainter& p, QPointF c, qreal r) {
  QPainterPath fruit;
  fruit.addEllipse(c, r, r * 0.95);
  QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.5);
  g.setColorAt(0.0, QColor(255, 120, 120));
  g.setColorAt(0.4, palette::kRuby);
  g.setColorAt(1.0, palette::kRubyDark);
  DrawEmbossed(p, fruit, g, QColor(70, 0, 10), 1.3, 2.0, 110);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 190));
  p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.42), r * 0.28, r * 0.18);
}

void DrawCherries(QPainter& p) {
  // Stems first, so the fruit sits on them.
  p.setPen(QPen(QColor(70, 90, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath stems;
  stems.moveTo(31, 64);
  // Both stems end at (60,18), the point the leaf grows from.
  stems.cubicTo(36, 44, 50, 26, 60, 18);
  stems.moveTo(69, 70);
  stems.cubicTo(68, 48, 64, 30, 60, 18);
  p.drawPath(stems);
  // The leaf.
  QPainterPath leaf;
  leaf.moveTo(60, 18);
  leaf.cubicTo(70, 6, 84, 8, 88, 14);
  leaf.cubicTo(82, 24, 68, 26, 60, 18);
  QLinearGradient green(60, 8, 88, 24);
  green.setColorAt(0.0, QColor(140, 210, 70));
  green.setColorAt(1.0, QColor(30, 110, 30));
  DrawEmbossed(p, leaf, green, QColor(20, 60, 10), 1.0, 1.0, 80);
  p.setPen(QPen(QColor(30, 80, 20), 0.9));
  p.drawLine(QPointF(62, 18), QPointF(85, 14));
  // Radius 17 fruit at (31,68) and (69,72): the right cherry sits 4 pixels lower and its bottom
  // reaches about y 88.
  DrawCherry(p, QPointF(31, 68), 17);
  DrawCherry(p, QPointF(69, 72), 17);
}

}  // namespace

QImage DrawPictureSymbol(Symbol s) {
  QImage canvas = NewCanvas(kCellPixels, kCellPixels);
  QPainter p;
  BeginPainting(p, canvas);
  DrawParchmentCell(p, kCellPixels);
  // Only PIC1 to PIC3 are named; any other symbol passed here, PIC4 or not, gets the cherries.
  switch (s) {
    case Symbol::PIC1: DrawCrown(p); break;
    case Symbol::PIC2: DrawDiamond(p); break;
    case Symbol::PIC3: DrawBell(p); break;
    default: DrawCherries(p); break;
  }
  p.end();
  return canvas;
}

}  // namespace zibor::art
