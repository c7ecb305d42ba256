// The gamble panel: a red-and-black wheel of eight sectors in a gold rim on
// green baize, a cream plate for the stake below it; and the ivory ball.

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/panel_art.h"

namespace zibor::art {
namespace {

constexpr double kPi = std::numbers::pi;
// Wheel centre; the rim (108), sector (99) and hub (24) radii are all measured from it, as are the
// 93 and 103.5 rings in DrawWheel.
const QPointF kHub(120, 120);
constexpr qreal kRimRadius = 108;
constexpr qreal kSectorRadius = 99;
constexpr qreal kHubRadius = 24;

// A point at `degrees` clockwise from twelve o'clock.
QPointF Polar(qreal radius, qreal degrees) {
  const double a = degrees * kPi / 180.0;
  // Using sin for x and minus cos for y turns twelve o'clock into 0°, counted clockwise on a
  // y-down canvas: Polar(108, 0) is (120, 12) and Polar(108, 90) is (228, 120).
  return {kHub.x() + radius * std::sin(a), kHub.y() - radius * std::cos(a)};
}

// Writes every pixel straight into the image rows as opaque colour, so it must run before a
// painter is opened on the canvas and before anything is drawn over it.
void DrawBaize(QImage& canvas) {
  for (int y = 0; y < canvas.height(); ++y) {
    // Each scanline is treated as a row of 32-bit QRgb words.
    QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      const double n = Grain(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 11);
      // Adds two diagonal thread patterns, each on every fourth pixel. The +400 keeps x-y
      // non-negative for x-y down to -400, because % of a negative number is negative in C++.
      const double weave = ((x + y) % 4 == 0 ? 0.06 : 0.0) + ((x - y + 400) % 4 == 0 ? 0.04 : 0.0);
      const double dx = (x - 120) / 170.0, dy = (y - 130) / 200.0;
      // Light falls off with squared distance from (120,130): it is 1.0 there and 0.55 at x=290 on
      // the same row.
      const double light = 1.0 - 0.45 * (dx * dx + dy * dy);  // a pool of light on the wheel
      // Grain scales the light by 0.9 to 1.1; t is clamped and then capped at 1 for Mix, so bright
      // spots saturate at the plain felt colour.
      const double t = std::clamp(light * (0.9 + 0.2 * n) + weave, 0.0, 1.3);
      const QColor c = Mix(palette::kFeltDark, palette::kFelt, std::min(1.0, t));
      row[x] = qRgb(c.red(), c.green(), c.blue());
    }
  }
}

void DrawWheel(QPainter& p) {
  QPainterPath rim;
  rim.addEllipse(kHub, kRimRadius, kRimRadius);
  DrawSoftShadow(p, rim, QPointF(3, 5), 4, QColor(0, 0, 0, 170));
  QConicalGradient gold(kHub, 45);
  gold.setColorAt(0.0, palette::kGoldPale);
  gold.setColorAt(0.25, palette::kGoldDark);
  gold.setColorAt(0.5, palette::kGoldLight);
  gold.setColorAt(0.75, palette::kGoldDark);
  gold.setColorAt(1.0, palette::kGoldPale);
  p.setPen(QPen(palette::kGoldDeep, 1.2));
  p.setBrush(gold);
  p.drawPath(rim);

  // Eight sectors, black from 0 degrees clockwise, red between.
  QRadialGradient red(kHub + QPointF(-25, -30), 150);
  red.setColorAt(0.0, QColor(236, 40, 44));
  red.setColorAt(1.0, QColor(130, 0, 12));
  QRadialGradient black(kHub + QPointF(-25, -30), 150);
  black.setColorAt(0.0, QColor(40, 38, 44));
  black.setColorAt(1.0, QColor(6, 6, 8));
  for (int k = 0; k < 8; ++k) {
    QPainterPath sector;
    sector.moveTo(kHub);
    // Each sector is a fan from the hub through 16 rim points 3° apart, running from 45k to 45k+45
    // degrees.
    for (int step = 0; step <= 45; step += 3) sector.lineTo(Polar(kSectorRadius, 45.0 * k + step));
    sector.closeSubpath();
    p.setPen(Qt::NoPen);
    // Even k is black, so black covers 0–45°, 90–135° and so on, with red in between.
    p.setBrush(k % 2 == 0 ? QBrush(black) : QBrush(red));
    p.drawPath(sector);
  }
  // Gold frets on the borders, and rings at the ball track.
  p.setPen(QPen(palette::kGoldLight, 1.6));
  // Frets run from the hub's edge to the sector edge on each 45° border.
  for (int k = 0; k < 8; ++k) p.drawLine(Polar(kHubRadius, 45.0 * k), Polar(kSectorRadius, 45.0 * k));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::kGoldDark, 1.2));
  p.drawEllipse(kHub, kSectorRadius, kSectorRadius);
  p.setPen(QPen(QColor(255, 230, 160, 90), 1.0));
  p.drawEllipse(kHub, 93, 93);
  // Little diamonds on the rim between the frets.
  for (int k = 0; k < 16; ++k) {
    // Sixteen beads sit every 22.5° at radius 103.5, in the gold band between 99 and 108. The even
    // ones line up with a fret and are near-white; the odd ones are pale gold.
    const QPointF c = Polar(103.5, 22.5 * k);
    p.setPen(QPen(palette::kGoldDeep, 0.8));
    p.setBrush(k % 2 == 0 ? QColor(255, 250, 230) : palette::kGoldPale);
    p.drawEllipse(c, 1.8, 1.8);
  }
  // A glassy sheen across the top.
  QLinearGradient sheen(0, kHub.y() - kSectorRadius, 0, kHub.y());
  sheen.setColorAt(0.0, QColor(255, 255, 255, 28));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  // The ellipse spans y 24..104 inside the sector disc; its gradient fades from alpha 28 at the
  // sector top to clear at the hub.
  p.drawEllipse(QRectF(kHub.x() - 80, kHub.y() - 96, 160, 80));

  // The hub: a gold boss with a star.
  QPainterPath hub;
  hub.addEllipse(kHub, kHubRadius, kHubRadius);
  QRadialGradient boss(kHub + QPointF(-7, -8), 32);
  boss.setColorAt(0.0, palette::kGoldPale);
  boss.setColorAt(0.6, palette::kGold);
  boss.setColorAt(1.0, palette::kGoldDeep);
  // The boss is drawn after the sectors and frets so it covers their inner ends.
  DrawEmbossed(p, hub, boss, palette::kGoldDeep, 1.2, 2, 130);
  DrawEmbossed(p, StarPath(kHub, 15, 6, 8, -90), GoldGradient(kHub - QPointF(15, 15), kHub + QPointF(15, 15)),
               palette::kGoldDeep, 0.8, 0.8, 90);
  QRadialGradient ruby(kHub + QPointF(-2, -2), 7);
  ruby.setColorAt(0.0, palette::kRubyLight);
  ruby.setColorAt(1.0, palette::kRubyDark);
  p.setPen(QPen(palette::kGoldDeep, 0.8));
  p.setBrush(ruby);
  p.drawEllipse(kHub, 5, 5);
}

void DrawStakePlate(QPainter& p) {
  // The cream plate behind the red "At Risk" text.
  const QRectF plate(20, 230, 200, 28);
  // The plate spans y 230..258, and the tray drawn next spans y 261..293.
  DrawPlate(p, plate, 6, ShadesDown(plate.top(), plate.bottom(), {{0.0, palette::kCream}, {1.0, QColor(232, 218, 180)}}),
            {palette::kGoldDark, 1.5, 2, 120}, 2);
  // A soft tray where the three buttons stand.
  const QRectF tray(18, 261, 204, 32);
  p.setPen(QPen(QColor(230, 190, 100, 90), 1.0));
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(tray, 7, 7);
}

}  // namespace

QImage DrawGamblePanel() {
  // The black fill is overwritten in full by DrawBaize.
  QImage canvas = NewCanvas(kGamblePanelWidth, kGamblePanelHeight, Qt::black);
  DrawBaize(canvas);
  QPainter p;
  BeginPainting(p, canvas);
  DrawWheel(p);
  DrawStakePlate(p);
  // A gold hairline round the whole panel.
  p.setPen(QPen(palette::kGold, 2));
  p.setBrush(Qt::NoBrush);
  // A 2-px pen centred on a rectangle inset by 1 covers the outermost two pixels of each edge.
  p.drawRect(QRectF(1, 1, kGamblePanelWidth - 2, kGamblePanelHeight - 2));
  p.end();
  return canvas;
}

QImage DrawBall() {
  QImage canvas = NewCanvas(kBallPixels, kBallPixels);
  QPainter p;
  BeginPainting(p, canvas);
  const QPointF c(12.5, 12.5);
  QRadialGradient shade(c + QPointF(1.5, 2), 12);
  shade.setColorAt(0.0, QColor(0, 0, 0, 110));
  shade.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  // The shadow disc is offset 1.5 right and 2 down with radius 11, fading to clear at its edge.
  p.drawEllipse(c + QPointF(1.5, 2), 11, 11);
  QRadialGradient ivory(c + QPointF(-3.5, -4), 13);
  ivory.setColorAt(0.0, QColor(255, 255, 255));
  ivory.setColorAt(0.45, QColor(246, 240, 226));
  ivory.setColorAt(0.85, QColor(190, 178, 156));
  ivory.setColorAt(1.0, QColor(130, 118, 98));
  p.setPen(QPen(QColor(90, 78, 60), 0.8));
  p.setBrush(ivory);
  p.drawEllipse(c, 10.5, 10.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  // The specular spot sits at the upper left, matching the offset light centre of the ivory
  // gradient.
  p.drawEllipse(c + QPointF(-3.8, -4.2), 3.2, 2.3);
  p.end();
  return canvas;
}

}  // namespace zibor::art
