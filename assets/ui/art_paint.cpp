/*
 * Gives the art code its shared painting helpers: canvases, fonts, gold gradients and frames,
 * embossed plates, lettering fitted to a box, soft shadows, a box blur, a hashed grain value,
 * colour mixing, star outlines and the parchment ground of a symbol cell. A shadow is made by
 * filling the shape onto a separate canvas, blurring it, and drawing it under the shape.
 * DrawEmbossed, DrawPlate and DrawLettering all draw their shadows that way. Helpers that set a
 * pen or brush save and restore the painter, so the caller's settings come through unchanged.
 */
#include "assets/ui/art_paint.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/ui/art_palette.h"

namespace zibor::art {

QImage NewCanvas(int w, int h, const QColor& fill) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(3780);  // 96 DPI
  image.setDotsPerMeterY(3780);
  image.fill(fill);
  return image;
}

void BeginPainting(QPainter& p, QImage& canvas) {
  // Begins on the canvas; painting must end before the image is read.
  p.begin(&canvas);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont GameFont(const char* family, qreal pixelSize, bool bold) {
  QFont font(QString::fromLatin1(family));
  // Qt pixel sizes are whole numbers: 10.6 rounds to 11, and anything under 1.5 becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QLinearGradient GoldGradient(QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0.0, palette::kGoldPale);
  g.setColorAt(0.22, palette::kGoldLight);
  g.setColorAt(0.5, palette::kGold);
  g.setColorAt(0.78, palette::kGoldDark);
  // The last stop goes back up to light after the dark, so the far corner ends bright.
  g.setColorAt(1.0, palette::kGoldLight);
  return g;
}

void DrawGoldFrame(QPainter& p, const QRectF& outer, qreal radius, qreal width) {
  p.save();
  QPainterPath ring;
  // With odd-even fill, the two rounded rectangles leave only the band between them, a ring
  // `width` thick.
  ring.addRoundedRect(outer, radius, radius);
  const QRectF inner = outer.adjusted(width, width, -width, -width);
  // The inner radius shrinks by the width so the band stays even, and it never goes below zero.
  const qreal innerRadius = std::max<qreal>(0.0, radius - width);
  ring.addRoundedRect(inner, innerRadius, innerRadius);
  ring.setFillRule(Qt::OddEvenFill);
  p.setPen(Qt::NoPen);
  p.setBrush(GoldGradient(outer.topLeft(), outer.bottomRight()));
  p.drawPath(ring);
  // A fine dark line on both edges lifts the trim off its ground.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 22, 4, 200), 1.0));
  // The half-pixel insets centre the one-pixel lines on pixel rows, so they stay sharp.
  p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.drawRoundedRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5), innerRadius, innerRadius);
  // A bright bevel on the upper left.
  if (width >= 3) {
    p.setPen(QPen(QColor(255, 250, 220, 150), 1.0));
    p.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
  }
  p.restore();
}

void DrawEmbossed(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& rim,
                  qreal rimWidth, qreal shadowOffset, int shadowAlpha) {
  if (shadowOffset > 0) {
    // The shadow is blurred with radius 2 and drawn before the fill, so the shape sits on top of
    // it.
    DrawSoftShadow(p, path, QPointF(shadowOffset, shadowOffset), 2, QColor(0, 0, 0, shadowAlpha));
  }
  p.save();
  // With rimWidth 0 only the fill is drawn.
  p.setPen(rimWidth > 0 ? QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

QLinearGradient Shades(QPointF from, QPointF to, std::initializer_list<QGradientStop> stops) {
  QLinearGradient g(from, to);
  for (const QGradientStop& stop : stops) g.setColorAt(stop.first, stop.second);
  return g;
}

QLinearGradient ShadesDown(qreal top, qreal bottom, std::initializer_list<QGradientStop> stops) {
  return Shades(QPointF(0, top), QPointF(0, bottom), stops);
}

QPainterPath DrawPlate(QPainter& p, const QRectF& box, qreal radius, const QBrush& fill, const Emboss& emboss,
                       qreal goldFrame) {
  QPainterPath outline;
  // Returns the outline so callers can clip to it or draw more on the same shape.
  outline.addRoundedRect(box, radius, radius);
  DrawEmbossed(p, outline, fill, emboss.rim, emboss.rimWidth, emboss.shadowOffset, emboss.shadowAlpha);
  if (goldFrame > 0) DrawGoldFrame(p, box, radius, goldFrame);
  return outline;
}

QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box) {
  QFont f = font;
  QPainterPath path;
  // Shrinks the font one pixel at a time, at most 40 times, until the text fits the box or reaches
  // 6 pixels. Text still too big at 6 pixels overflows the box. A font sized in points reports a
  // pixel size of -1 and is used as is.
  for (int attempt = 0; attempt < 40; ++attempt) {
    path = QPainterPath();
    path.addText(0, 0, f, text);
    const QRectF r = path.boundingRect();
    if ((r.width() <= box.width() && r.height() <= box.height()) || f.pixelSize() <= 6) break;
    f.setPixelSize(f.pixelSize() - 1);
  }
  const QRectF r = path.boundingRect();
  // Centres the drawn outline, not the baseline, on the box.
  path.translate(box.center() - r.center());
  return path;
}

void DrawLettering(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                   const QBrush& fill, const QColor& outline, qreal outlineWidth, qreal shadowOffset) {
  const QPainterPath path = TextPath(text, font, box);
  if (shadowOffset > 0) {
    DrawSoftShadow(p, path, QPointF(shadowOffset, shadowOffset), 1, QColor(0, 0, 0, 140));
  }
  p.save();
  if (outlineWidth > 0) {
    // The outline is stroked first and the fill painted over it, so only the outer half of the
    // stroke shows.
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void DrawSoftShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius,
                    const QColor& colour) {
  const QRectF bounds = path.boundingRect().translated(offset);
  // The margin leaves room for the blur to spread; radius 2 gives 8 pixels on each side.
  const int pad = radius * 3 + 2;
  const QRect area = bounds.toAlignedRect().adjusted(-pad, -pad, pad, pad);
  if (area.isEmpty()) return;
  QImage shadow = NewCanvas(area.width(), area.height());
  {
    QPainter sp(&shadow);
    sp.setRenderHint(QPainter::Antialiasing, true);
    // Moves the path into the shadow canvas's coordinates, with the offset applied.
    sp.translate(-area.topLeft() + offset);
    sp.setPen(Qt::NoPen);
    sp.setBrush(colour);
    sp.drawPath(path);
  }
  Blur(shadow, radius);
  p.drawImage(area.topLeft(), shadow);
}

namespace {

// One running-sum pass over premultiplied ARGB, along rows or along columns.
void BoxPass(QImage& image, int radius, bool horizontal) {
  const int w = image.width();
  const int h = image.height();
  const int outer = horizontal ? h : w;
  const int inner = horizontal ? w : h;
  // The stride is counted in pixels from bytesPerLine, since rows may be padded.
  const std::ptrdiff_t stride = image.bytesPerLine() / 4;
  const std::ptrdiff_t step = horizontal ? 1 : stride;
  QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
  // A copy of the row or column, so the sums read original values while the pixels are
  // overwritten.
  std::vector<QRgb> line(static_cast<std::size_t>(inner));
  // Always divides by the full window, so near the edges missing pixels count as transparent and
  // the blur fades out.
  const int window = 2 * radius + 1;
  for (int o = 0; o < outer; ++o) {
    QRgb* first = bits + (horizontal ? o * stride : o);
    for (int i = 0; i < inner; ++i) line[static_cast<std::size_t>(i)] = first[i * step];
    int sum[4] = {0, 0, 0, 0};
    // The first window covers pixels 0..radius, centred on pixel 0.
    for (int i = 0; i <= radius && i < inner; ++i) {
      const QRgb v = line[static_cast<std::size_t>(i)];
      // The four 8-bit channels are summed separately.
      for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((v >> (8 * c)) & 0xFF);
    }
    for (int i = 0; i < inner; ++i) {
      QRgb v = 0;
      for (int c = 0; c < 4; ++c) v |= static_cast<QRgb>(sum[c] / window) << (8 * c);
      first[i * step] = v;
      const int leaving = i - radius;
      const int entering = i + radius + 1;
      if (leaving >= 0) {
        const QRgb out = line[static_cast<std::size_t>(leaving)];
        for (int c = 0; c < 4; ++c) sum[c] -= static_cast<int>((out >> (8 * c)) & 0xFF);
      }
      if (entering < inner) {
        const QRgb in = line[static_cast<std::size_t>(entering)];
        for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((in >> (8 * c)) & 0xFF);
      }
    }
  }
}

}  // namespace

void Blur(QImage& image, int radius) {
  if (radius <= 0) return;
  if (image.format() != QImage::Format_ARGB32_Premultiplied) {
    // BoxPass reads each pixel as four bytes of premultiplied ARGB, so other formats are converted
    // first.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // Three box passes each way come close to a Gaussian blur.
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(image, radius, true);
    BoxPass(image, radius, false);
  }
}

double Grain(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // Mixes the coordinates and seed with multiplies, xors and shifts, so the same arguments always
  // give the same value.
  std::uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits divided by 2^24 give a value in [0, 1).
  return static_cast<double>(h >> 8) / static_cast<double>(1u << 24);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  // t is clamped to [0, 1]; halfway between 0 and 255 gives 128, since 127.5 rounds up.
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QPainterPath StarPath(QPointF c, qreal outer, qreal inner, int points, qreal rotationDeg) {
  QPainterPath star;
  for (int i = 0; i < 2 * points; ++i) {
    const qreal r = (i % 2 == 0) ? outer : inner;
    // Vertices alternate outer and inner, 180 / points degrees apart, starting on an outer tip at
    // rotationDeg. Five points give ten vertices 36 degrees apart; with y pointing down, angles
    // turn clockwise.
    const qreal a = (rotationDeg + 180.0 * i / points) * std::numbers::pi / 180.0;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) {
      star.moveTo(pt);
    } else {
      star.lineTo(pt);
    }
  }
  star.closeSubpath();
  return star;
}

void DrawParchmentCell(QPainter& p, int size) {
  p.save();
  const qreal s = size;
  // A radial ground, light near its centre left of and above the middle, darker toward the cell's
  // corners.
  QRadialGradient ground(QPointF(s * 0.45, s * 0.4), s * 0.75);
  ground.setColorAt(0.0, palette::kParchmentLight);
  ground.setColorAt(0.6, palette::kParchment);
  ground.setColorAt(1.0, palette::kParchmentDark);
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRect(QRectF(0, 0, s, s));
  // The seam between cells: a soft shade at top and bottom.
  QLinearGradient seam(0, 0, 0, s);
  // The shade reaches only the top and bottom 5% of the cell.
  seam.setColorAt(0.0, QColor(90, 60, 20, 70));
  seam.setColorAt(0.05, QColor(90, 60, 20, 0));
  seam.setColorAt(0.95, QColor(90, 60, 20, 0));
  seam.setColorAt(1.0, QColor(90, 60, 20, 80));
  p.setBrush(seam);
  p.drawRect(QRectF(0, 0, s, s));
  p.restore();
}

}  // namespace zibor::art
