#include "assets/ui/cell_frames_art.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets/ui/art_paint.h"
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
      sun.x = 92 - 40 * u;
      sun.y = 8 + 40 * u;
      sun.radius = 5 + 9 * u;
    } else {
      const double u = Ease((t - 0.5) / 0.5);
      sun.x = 52;
      sun.radius = 14 + 2 * u;
      sun.y = 48 + (86 + sun.radius - 48) * u;  // fully behind the towers at the end
    }
    return sun;
  }
  const double k = (frame - 14) / 4.0;
  sun.visible = false;
  sun.dusk = 1.0;
  sun.x = 52;
  sun.glow = 1.0 - 0.55 * k;
  sun.glowY = 76 - 46 * k;
  sun.glowRadius = 10 + 18 * k;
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
  for (int f = 1; f <= kWildFadeFrames; ++f) {
    QImage frame = wildSymbol.copy();
    QPainter p(&frame);
    p.setOpacity(static_cast<double>(f) / kWildFadeFrames);
    p.drawImage(0, 0, plainDisc);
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
