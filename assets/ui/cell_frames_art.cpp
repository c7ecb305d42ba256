#include "assets/ui/cell_frames_art.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/symbol_art.h"

namespace zibor::art {
namespace {

double Ease(double t) { return t * t * (3 - 2 * t); }

// Frames 1..13: the sun comes in at the top right, grows as it swings over
// the city and sinks behind the towers. Frames 14..18: a white glow rises.
SunState SunAt(int frame) {
  SunState sun;
  if (frame <= 13) {
    const double t = (frame - 1) / 12.0;
    sun.visible = true;
    sun.dusk = t;
    if (t < 0.5) {
      const double u = Ease(t / 0.5);
      sun.x = 86 - 34 * u;  // frame 1 shows the sun's edge in the top right corner
      sun.y = 16 + 32 * u;
      sun.radius = 6 + 8 * u;
    } else {
      const double u = (t - 0.5) / 0.5;
      sun.x = 52;
      sun.radius = 14 + 2 * u;
      sun.y = 48 + (80 + sun.radius - 48) * u;  // below the lowest roof in frame 13
    }
    return sun;
  }
  const double k = (frame - 14) / 4.0;
  sun.visible = false;
  sun.dusk = 1.0;
  sun.x = 52;
  sun.glow = 1.0 - 0.5 * k;
  sun.glowY = 72 - 40 * k;
  sun.glowRadius = 16 + 18 * k;
  return sun;
}

}  // namespace

std::vector<QImage> DrawScatterFrames() {
  std::vector<QImage> frames;
  frames.reserve(kScatterFrames);
  for (int f = 1; f <= kScatterFrames; ++f) frames.push_back(DrawScatterScene(SunAt(f)));
  return frames;
}

std::vector<QImage> DrawWildFrames(const QImage& wildSymbol) {
  std::vector<QImage> frames;
  frames.reserve(kWildFrames);
  const QImage plainDisc = DrawWildDisc(0.0, 0.0);
  // The turn: the golden disc opens from the centre like an iris, rimmed in
  // bright gold. Nothing is blended, so every frame keeps both pictures'
  // colours at full strength; the last fade frame is the whole disc.
  for (int f = 1; f <= kWildFadeFrames; ++f) {
    const double t = static_cast<double>(f) / kWildFadeFrames;
    const qreal radius = 72.0 * t;  // past the cell's corners at the end
    QImage frame = wildSymbol.copy();
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath iris;
    iris.addEllipse(QPointF(50, 50), radius, radius);
    p.save();
    p.setClipPath(iris);
    p.drawImage(0, 0, plainDisc);
    p.restore();
    if (f < kWildFadeFrames) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(palette::kGoldDark, 3.5));
      p.drawEllipse(QPointF(50, 50), radius, radius);
      p.setPen(QPen(palette::kGoldLight, 1.5));
      p.drawEllipse(QPointF(50, 50), radius, radius);
    }
    p.end();
    frames.push_back(frame);
  }
  const int loop = kWildFrames - kWildFadeFrames;
  for (int f = kWildFadeFrames + 1; f <= kWildFrames; ++f) {
    const double phase = static_cast<double>(f - kWildFadeFrames - 1) / loop;
    frames.push_back(DrawWildDisc(1.0, phase));
  }
  return frames;
}

}  // namespace zibor::art
