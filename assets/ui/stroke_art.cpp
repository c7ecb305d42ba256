#include "assets/ui/stroke_art.h"

#include <QPainterPath>
#include <cmath>

#include "assets/ui/art_palette.h"
#include "machine/main_layout.h"

namespace zibor::art {
namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Light enough that a dark casing frames the colour better than a light one.
constexpr double kLightColour = 0.18;

}  // namespace

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

QColor StrokeCasing(const QColor& colour) {
  return Luminance(colour) > kLightColour ? QColor(26, 10, 6) : QColor(255, 248, 226);
}

void DrawLineStroke(QPainter& p, QPointF a, QPointF b, const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // The casing runs on past both ends, so the stroke is framed all round.
  const QPointF along = b - a;
  const qreal length = std::hypot(along.x(), along.y());
  const QPointF step = length > 0 ? along * (kStrokeCasing / length) : QPointF();
  p.setPen(QPen(StrokeCasing(colour), kStrokeWidth + 2 * kStrokeCasing, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a - step, b + step);
  // The core is drawn without smoothing so its whole width is the line's own colour.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(colour, kStrokeWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
  p.restore();
}

void DrawStrokeChannels(QPainter& p) {
  const qreal top = ToPixels(kReelWindowTop) - 3;
  const qreal bottom = ToPixels(kReelWindowTop + kReelWindowHeight) + 3;
  const auto channel = [&](qreal left, qreal right) {
    const QRectF r(left, top, right - left, bottom - top);
    QLinearGradient ivory(r.left(), 0, r.right(), 0);
    // Polished gold, lighter in the middle: a light casing and a dark one
    // both stand out from it.
    ivory.setColorAt(0.0, palette::kGoldDeep);
    ivory.setColorAt(0.25, palette::kGold);
    ivory.setColorAt(0.5, QColor(0xe4, 0xb8, 0x5a));
    ivory.setColorAt(0.75, palette::kGold);
    ivory.setColorAt(1.0, palette::kGoldDeep);
    QPainterPath path;
    path.addRoundedRect(r, 2, 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(ivory);
    p.drawPath(path);
    p.restore();
  };
  const auto windowLeft = [](std::size_t reel) { return static_cast<qreal>(ToPixels(kReelWindowLeft[reel])); };
  const qreal windowWidth = ToPixels(kReelWindowWidth);
  // Beside reel 1, from the marker rail to the window; beside reel 5 likewise.
  channel(windowLeft(0) - 12, windowLeft(0) + 1);
  for (std::size_t r = 0; r + 1 < kReelWindowLeft.size(); ++r) channel(windowLeft(r) + windowWidth - 1, windowLeft(r + 1) + 1);
  channel(windowLeft(4) + windowWidth - 1, windowLeft(4) + windowWidth + 13);
}

}  // namespace zibor::art
