// The four card symbols: a small playing card on the parchment cell, its
// letter large in its own ink, a suit pip in two corners.

#include <QPainter>
#include <QPainterPath>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/symbol_art.h"

namespace zibor::art {
namespace {

struct CardLook {
  QString letter;
  QColor ink;
  int suit;  // 0 spade, 1 heart, 2 club, 3 diamond
};

CardLook LookOf(Symbol s) {
  switch (s) {
    case Symbol::KING: return {QStringLiteral("K"), palette::kKingInk, 0};
    case Symbol::QUEEN: return {QStringLiteral("Q"), palette::kQueenInk, 1};
    case Symbol::JACK: return {QStringLiteral("J"), palette::kJackInk, 2};
    default: return {QStringLiteral("10"), palette::kTenInk, 3};
  }
}

QPainterPath HeartPath(QPointF c, qreal size) {
  const qreal s = size / 2;
  QPainterPath heart;
  heart.moveTo(c.x(), c.y() + s);
  heart.cubicTo(c.x() - s * 1.3, c.y() - s * 0.1, c.x() - s * 0.7, c.y() - s * 1.2, c.x(), c.y() - s * 0.45);
  heart.cubicTo(c.x() + s * 0.7, c.y() - s * 1.2, c.x() + s * 1.3, c.y() - s * 0.1, c.x(), c.y() + s);
  return heart;
}

QPainterPath SuitPath(int suit, QPointF c, qreal size) {
  const qreal s = size / 2;
  QPainterPath path;
  switch (suit) {
    case 0: {  // spade: a heart upside down with a flared stem
      QTransform flip;
      flip.translate(c.x(), c.y() - s * 0.15);
      flip.rotate(180);
      flip.translate(-c.x(), -c.y());
      path = flip.map(HeartPath(c, size * 0.95));
      QPainterPath stem;
      stem.moveTo(c.x(), c.y());
      stem.lineTo(c.x() + s * 0.45, c.y() + s);
      stem.lineTo(c.x() - s * 0.45, c.y() + s);
      stem.closeSubpath();
      path = path.united(stem);
      break;
    }
    case 1: path = HeartPath(c, size); break;
    case 2: {  // club: three leaves and a stem
      const qreal r = s * 0.42;
      path.addEllipse(QPointF(c.x(), c.y() - s * 0.45), r, r);
      path.addEllipse(QPointF(c.x() - s * 0.48, c.y() + s * 0.12), r, r);
      path.addEllipse(QPointF(c.x() + s * 0.48, c.y() + s * 0.12), r, r);
      QPainterPath stem;
      stem.moveTo(c.x(), c.y());
      stem.lineTo(c.x() + s * 0.4, c.y() + s);
      stem.lineTo(c.x() - s * 0.4, c.y() + s);
      stem.closeSubpath();
      path = path.united(stem).simplified();
      break;
    }
    default: {  // diamond
      path.moveTo(c.x(), c.y() - s);
      path.quadTo(c.x() + s * 0.25, c.y() - s * 0.25, c.x() + s * 0.72, c.y());
      path.quadTo(c.x() + s * 0.25, c.y() + s * 0.25, c.x(), c.y() + s);
      path.quadTo(c.x() - s * 0.25, c.y() + s * 0.25, c.x() - s * 0.72, c.y());
      path.quadTo(c.x() - s * 0.25, c.y() - s * 0.25, c.x(), c.y() - s);
      break;
    }
  }
  return path;
}

}  // namespace

QImage DrawCardSymbol(Symbol s) {
  const CardLook look = LookOf(s);
  QImage canvas = NewCanvas(kCellPixels, kCellPixels);
  QPainter p;
  BeginPainting(p, canvas);
  DrawParchmentCell(p, kCellPixels);

  // The card, tilted by nothing: reels read best straight.
  const QRectF card(15.5, 7.5, 69, 85);
  QPainterPath cardPath;
  cardPath.addRoundedRect(card, 8, 8);
  QLinearGradient face(card.topLeft(), card.bottomRight());
  face.setColorAt(0.0, QColor(255, 255, 255));
  face.setColorAt(1.0, QColor(236, 232, 222));
  DrawEmbossed(p, cardPath, face, QColor(120, 100, 70), 1.0, 2.5, 110);
  // An inner line in the card's ink.
  p.setPen(QPen(Mix(look.ink, Qt::white, 0.45), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(card.adjusted(4, 4, -4, -4), 5, 5);

  // Corner pips.
  const QColor pipInk = look.ink;
  p.setPen(Qt::NoPen);
  p.setBrush(pipInk);
  p.drawPath(SuitPath(look.suit, QPointF(card.left() + 11, card.top() + 12), 11));
  p.drawPath(SuitPath(look.suit, QPointF(card.right() - 11, card.bottom() - 12), 11));

  // The letter: ink gradient, dark rim, a fine light edge.
  const QRectF box = look.letter.size() > 1 ? QRectF(18, 17, 64, 64) : QRectF(22, 15, 56, 68);
  const QFont font = GameFont(kSerifFamily, look.letter.size() > 1 ? 56 : 70);
  const QPainterPath glyph = TextPath(look.letter, font, box);
  DrawSoftShadow(p, glyph, QPointF(1.5, 2), 2, QColor(0, 0, 0, 120));
  QLinearGradient ink(0, box.top(), 0, box.bottom());
  ink.setColorAt(0.0, Mix(look.ink, Qt::white, 0.35));
  ink.setColorAt(0.45, look.ink);
  ink.setColorAt(1.0, Mix(look.ink, Qt::black, 0.45));
  p.setPen(QPen(Mix(look.ink, Qt::black, 0.6), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glyph);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(glyph);
  // A thin gold inlay along the top of the strokes.
  p.save();
  p.setClipPath(glyph);
  p.setPen(QPen(QColor(255, 240, 190, 170), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glyph.translated(1.2, 1.6));
  p.restore();
  p.end();
  return canvas;
}

}  // namespace zibor::art
