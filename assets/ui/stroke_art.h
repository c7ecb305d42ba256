#pragma once
// The winning-line strokes and the gold channels they lie in between the reel
// windows. A stroke keeps its line's colour over its whole 6-pixel width and
// wears a casing in the opposite lightness all round, so a dark red reads on
// the gold as well as a pale yellow does.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace zibor::art {

inline constexpr qreal kStrokeWidth = 6.0;
inline constexpr qreal kStrokeCasing = 2.0;  // on each side

// Light casing for dark colours, dark casing for light ones.
QColor StrokeCasing(const QColor& colour);

// Relative luminance (0 black .. 1 white) of an sRGB colour.
double Luminance(const QColor& colour);

// One stroke from a to b, in view pixels.
void DrawLineStroke(QPainter& p, QPointF a, QPointF b, const QColor& colour);

// The channels in the gaps between the reel windows and beside the outer reels.
void DrawStrokeChannels(QPainter& p);

}  // namespace zibor::art
