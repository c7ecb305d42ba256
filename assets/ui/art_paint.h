#pragma once
// Small drawing helpers shared by every picture: canvases, gold trim, lettering
// with outline and shadow, soft shadows and a repeatable grain.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace zibor::art {

// A blank ARGB canvas of exactly w x h pixels at 96 DPI.
QImage NewCanvas(int w, int h, const QColor& fill = Qt::transparent);

// A painter with antialiasing on.
void BeginPainting(QPainter& p, QImage& canvas);

QFont GameFont(const char* family, qreal pixelSize, bool bold = true);

// A polished gold brush running from `from` to `to`.
QLinearGradient GoldGradient(QPointF from, QPointF to);

// A rounded gold frame `width` pixels wide just inside `outer`.
void DrawGoldFrame(QPainter& p, const QRectF& outer, qreal radius, qreal width);

// `path` filled with `fill`, a dark rim, and a soft drop shadow below right.
void DrawEmbossed(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& rim,
                  qreal rimWidth, qreal shadowOffset = 2.0, int shadowAlpha = 90);

// A gradient from `from` to `to` through its stops (position 0..1, colour).
QLinearGradient Shades(QPointF from, QPointF to, std::initializer_list<QGradientStop> stops);
// The same running down from `top` to `bottom`.
QLinearGradient ShadesDown(qreal top, qreal bottom, std::initializer_list<QGradientStop> stops);

// The rim and drop shadow of an embossed plate (see DrawEmbossed).
struct Emboss {
  QColor rim;
  qreal rimWidth;
  qreal shadowOffset;
  int shadowAlpha;
};

// A plate: `box` with rounded corners of `radius`, filled with `fill` and
// embossed, with a gold frame `goldFrame` pixels wide just inside its edge
// (none when 0). Returns its outline.
QPainterPath DrawPlate(QPainter& p, const QRectF& box, qreal radius, const QBrush& fill, const Emboss& emboss,
                       qreal goldFrame = 0);

// Text as a path centred in `box`, the largest size not above `pixelSize` that fits.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box);

// Lettering: shadow, outline, fill.
void DrawLettering(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                   const QBrush& fill, const QColor& outline, qreal outlineWidth,
                   qreal shadowOffset = 1.5);

// A blurred copy of `path` (the shadow) painted at `offset`.
void DrawSoftShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius,
                    const QColor& colour);

// Box blur of every channel, `radius` pixels, three passes (close to gaussian).
void Blur(QImage& image, int radius);

// Repeatable noise in [0, 1) for grain and sparkle: the same picture every start.
double Grain(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

// Colour mix: t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);

// A five-pointed star (or any count) centred at c.
QPainterPath StarPath(QPointF c, qreal outer, qreal inner, int points, qreal rotationDeg = -90);

// The parchment ground every reel cell shares, so a covered cell blends in.
void DrawParchmentCell(QPainter& p, int size);

}  // namespace zibor::art
