// The SCATTER: a gold-framed picture of a city skyline at dusk. Its frames put
// a red sun in the sky, set it behind the towers and let a white glow rise.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/symbol_art.h"

namespace zibor::art {
namespace {

const QRectF kFrameOuter(5, 5, 90, 90);
const QRectF kView(14, 14, 72, 72);  // the painted scene inside the frame
constexpr qreal kSkylineTop = 64;    // the tallest tower's top

QPainterPath SkylinePath() {
  // Tower widths and heights (from the ground at the view's bottom).
  struct Tower {
    qreal w, h;
  };
  const Tower towers[] = {{6, 10}, {5, 15}, {7, 12}, {4, 22}, {6, 16}, {8, 9}, {5, 20},
                          {6, 13}, {4, 17}, {7, 11}, {5, 14}, {5, 8}};
  QPainterPath city;
  const qreal ground = kView.bottom();
  qreal x = kView.left();
  city.moveTo(x, ground);
  for (const Tower& t : towers) {
    const qreal top = ground - t.h;
    city.lineTo(x, top);
    if (t.h >= 20) {  // the two spires
      city.lineTo(x + t.w / 2, top - 6);
    }
    city.lineTo(x + t.w, top);
    x += t.w;
  }
  city.lineTo(kView.right(), ground - 8);
  city.lineTo(kView.right(), ground);
  city.closeSubpath();
  return city;
}

void DrawSky(QPainter& p, double dusk) {
  QLinearGradient sky(0, kView.top(), 0, kView.bottom());
  sky.setColorAt(0.0, Mix(QColor(40, 70, 150), QColor(24, 20, 70), dusk));
  sky.setColorAt(0.55, Mix(QColor(240, 140, 90), QColor(200, 70, 90), dusk));
  sky.setColorAt(1.0, Mix(QColor(255, 210, 120), QColor(250, 140, 70), dusk));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawRect(kView);
  // Two thin clouds.
  p.setBrush(QColor(255, 230, 220, 90));
  p.drawRoundedRect(QRectF(20, 26, 24, 3), 1.5, 1.5);
  p.drawRoundedRect(QRectF(50, 34, 20, 2.5), 1.2, 1.2);
}

void DrawSun(QPainter& p, const SunState& sun) {
  if (!sun.visible) return;
  const QPointF c(sun.x, sun.y);
  QRadialGradient corona(c, sun.radius * 2.2);
  corona.setColorAt(0.0, QColor(255, 120, 60, 170));
  corona.setColorAt(1.0, QColor(255, 120, 60, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(corona);
  p.drawEllipse(c, sun.radius * 2.2, sun.radius * 2.2);
  QRadialGradient disc(c + QPointF(-sun.radius * 0.3, -sun.radius * 0.3), sun.radius * 1.3);
  disc.setColorAt(0.0, QColor(255, 200, 140));
  disc.setColorAt(0.5, QColor(240, 40, 30));
  disc.setColorAt(1.0, QColor(170, 10, 20));
  p.setBrush(disc);
  p.drawEllipse(c, sun.radius, sun.radius);
}

void DrawGlow(QPainter& p, const SunState& sun) {
  if (sun.glow <= 0) return;
  const QPointF c(sun.x, sun.glowY);
  QRadialGradient glow(c, sun.glowRadius);
  // A white core that stays white; the halo round it thins as it spreads.
  glow.setColorAt(0.0, QColor(255, 255, 255, 255));
  glow.setColorAt(0.12, QColor(255, 255, 255, 255));
  glow.setColorAt(0.25, QColor(255, 255, 255, static_cast<int>(230 * sun.glow)));
  glow.setColorAt(0.45, QColor(255, 250, 235, static_cast<int>(150 * sun.glow)));
  glow.setColorAt(1.0, QColor(255, 250, 235, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, sun.glowRadius, sun.glowRadius);
}

void DrawCity(QPainter& p, double dusk) {
  const QPainterPath city = SkylinePath();
  QLinearGradient stone(0, kSkylineTop - 6, 0, kView.bottom());
  stone.setColorAt(0.0, Mix(QColor(60, 40, 80), QColor(30, 16, 44), dusk));
  stone.setColorAt(1.0, QColor(12, 8, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(stone);
  p.drawPath(city);
  // Lit windows, the same every time.
  p.save();
  p.setClipPath(city);
  for (int y = static_cast<int>(kSkylineTop) - 4; y < static_cast<int>(kView.bottom()) - 1; y += 3) {
    for (int x = static_cast<int>(kView.left()) + 1; x < static_cast<int>(kView.right()); x += 2) {
      if (Grain(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 7) < 0.2) {
        p.fillRect(QRectF(x, y, 1, 1.2), QColor(255, 220, 120, 230));
      }
    }
  }
  p.restore();
}

}  // namespace

QImage DrawScatterScene(const SunState& sun) {
  QImage canvas = NewCanvas(kCellPixels, kCellPixels);
  QPainter p;
  BeginPainting(p, canvas);
  DrawParchmentCell(p, kCellPixels);
  QPainterPath frame;
  frame.addRoundedRect(kFrameOuter, 4, 4);
  DrawSoftShadow(p, frame, QPointF(2.5, 2.5), 2, QColor(0, 0, 0, 130));

  p.save();
  p.setClipRect(kView);
  DrawSky(p, sun.dusk);
  DrawSun(p, sun);
  DrawCity(p, sun.dusk);
  DrawGlow(p, sun);
  p.restore();

  // The frame: gold moulding, an inner shadow on the picture, a name plate.
  DrawGoldFrame(p, kFrameOuter, 4, 9);
  p.setPen(QPen(QColor(0, 0, 0, 90), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kView.adjusted(1, 1, -1, -1));
  QPainterPath plate;
  plate.addRoundedRect(QRectF(25, 83, 50, 11), 3, 3);
  DrawEmbossed(p, plate, QColor(40, 14, 24), palette::kGoldDeep, 1.2, 1.0, 110);
  DrawLettering(p, QStringLiteral("SCATTER"), GameFont(kSansFamily, 10), QRectF(27, 84.5, 46, 8),
                GoldGradient(QPointF(0, 84), QPointF(0, 93)), QColor(20, 6, 10), 0, 0);
  p.end();
  return canvas;
}

QImage DrawScatterSymbol() {
  SunState sun;
  sun.visible = true;
  sun.x = 60;
  sun.y = 52;
  sun.radius = 10;
  sun.dusk = 0.25;
  return DrawScatterScene(sun);
}

}  // namespace zibor::art
