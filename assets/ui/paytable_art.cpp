// The pay table picture, drawn from the same pay tables the rules use: each
// paying symbol with its pays for 2..5 in a row, the SCATTER pays as multiples
// of the total bet, the WILD and its doubling, and the three rules.

#include <QPainter>
#include <QPainterPath>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/panel_art.h"
#include "evaluation/pay_table.h"
#include "info/paytable_text.h"

namespace zibor::art {
namespace {

// Five eighths of the 100-pixel reel cell is 62.5, taken as 62; the thumbnail's square, the text
// columns beside it and the WILD row's coin are all laid out from this width.
constexpr int kThumb = 62;  // a reel cell at five eighths
constexpr qreal kCardWidth = 243;
constexpr qreal kCardHeight = 72;
// Two card columns, 14..257 and 265..508, which together span the same 14..508 as the 494-wide
// rules box.
constexpr qreal kColumnLeft[2] = {14, 265};
constexpr qreal kFirstRowTop = 46;
// Rows step 76 pixels for 72-high cards, leaving 4 between them: the four rows of paying symbols
// start at 46, 122, 198 and 274, and the SCATTER and WILD row at 350 ends at 422, just above the
// rules box at 425.
constexpr qreal kRowStep = 76;

QImage Thumb(const QImage& cell) {
  // Scales to exactly 62 x 62 whatever the source size, with smooth filtering for the reduction.
  return cell.scaled(kThumb, kThumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRectF DrawCard(QPainter& p, QPointF topLeft) {
  const QRectF card(topLeft, QSizeF(kCardWidth, kCardHeight));
  DrawPlate(p, card, 8, ShadesDown(card.top(), card.bottom(), {{0.0, palette::kMidnightLight}, {1.0, palette::kMidnight}}),
            {palette::kGoldDark, 1.2, 2.5, 140});
  return card;
}

void DrawThumb(QPainter& p, const QRectF& card, const QImage& cell) {
  // The thumbnail sits 5 pixels in from the card's top-left corner, so on a 72-high card it also
  // leaves 5 pixels below.
  const QRectF at(card.left() + 5, card.top() + 5, kThumb, kThumb);
  p.drawImage(at.topLeft(), Thumb(cell));
  p.setPen(QPen(palette::kGold, 1.5));
  p.setBrush(Qt::NoBrush);
  // Grown half a pixel on each side so the gold edge straddles the thumbnail's border.
  p.drawRoundedRect(at.adjusted(-0.5, -0.5, 0.5, 0.5), 3, 3);
}

// "5  2000" lines, longest run first; runs that pay nothing are left out.
void DrawPays(QPainter& p, const QRectF& area, const std::array<std::int32_t, 6>& pays, const QString& unit) {
  // Counts the paying runs first so the block of lines can be centred; entries 0 and 1 of the
  // table are never read.
  int shown = 0;
  for (int run = 5; run >= 2; --run) {
    if (pays[static_cast<std::size_t>(run)] > 0) ++shown;
  }
  const qreal line = 15;
  // With four paying runs in a 64-high area starting at card top + 4, the centre is top + 36 and y
  // starts 30 above it, at top + 6; with three runs it starts 22.5 above.
  qreal y = area.center().y() - shown * line / 2;
  const QFont countFont = GameFont(kSansFamily, 14);
  const QFont payFont = GameFont(kSansFamily, 15);
  for (int run = 5; run >= 2; --run) {
    const std::int32_t pay = pays[static_cast<std::size_t>(run)];
    if (pay <= 0) continue;
    p.setFont(countFont);
    p.setPen(palette::kGoldLight);
    // The run length goes in a 30-pixel gold column and the pay follows in cream; line pays pass
    // an empty unit, so only the number shows.
    p.drawText(QRectF(area.left(), y, 30, line), Qt::AlignLeft | Qt::AlignVCenter, QString::number(run) + "x");
    p.setFont(payFont);
    p.setPen(palette::kCream);
    p.drawText(QRectF(area.left() + 30, y, area.width() - 30, line), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(pay) + unit);
    y += line;
  }
}

void DrawTitle(QPainter& p) {
  DrawLettering(p, QString::fromLatin1(kPaytableTitle), GameFont(kSerifFamily, 30), QRectF(14, 6, 170, 34),
                QBrush(GoldGradient(QPointF(0, 8), QPointF(0, 38))), QColor(30, 6, 4), 2.0, 1.8);
  p.setFont(GameFont(kSansFamily, 12));
  p.setPen(palette::kCream);
  // The two heading lines stack 16 pixels apart, to the right of the title.
  p.drawText(QRectF(196, 8, 190, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kPaytableHeading[0]));
  p.drawText(QRectF(196, 24, 190, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kPaytableHeading[1]));
}

void DrawRules(QPainter& p) {
  const QRectF box(14, 425, 494, 48);
  DrawPlate(p, box, 8, ShadesDown(box.top(), box.bottom(), {{0.0, palette::kCream}, {1.0, QColor(236, 222, 186)}}),
            {palette::kGoldDark, 1.5, 2.5, 140});
  // Only the first three rules are drawn, so PaytableRules must return at least three; at 14
  // pixels each from 3 below the top, the last ends at 470, inside the box's bottom at 473.
  const auto rules = PaytableRules();
  p.setFont(GameFont(kSansFamily, 13));
  for (int i = 0; i < 3; ++i) {
    const QRectF line(box.left() + 26, box.top() + 3 + 14 * i, box.width() - 34, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kRuby);
    // A ruby star bullet, centred on the line's height, 14 pixels in from the box's left.
    p.drawPath(StarPath(QPointF(box.left() + 14, line.center().y()), 5, 2.2, 5));
    p.setPen(palette::kInk);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(rules[static_cast<std::size_t>(i)]));
  }
}

}  // namespace

QImage DrawPaytable(const std::array<QImage, kSymbolCount>& cells, const QImage& doublingCoin) {
  // Filled black first, then covered wholly by the lacquer gradient, which runs dark, lighter at
  // mid-height, dark again.
  QImage canvas = NewCanvas(kPaytableWidth, kPaytableHeight, Qt::black);
  QPainter p;
  BeginPainting(p, canvas);
  QLinearGradient lacquer(0, 0, 0, kPaytableHeight);
  lacquer.setColorAt(0.0, palette::kWineDark);
  lacquer.setColorAt(0.5, palette::kWine);
  lacquer.setColorAt(1.0, palette::kWineDark);
  p.fillRect(QRectF(0, 0, kPaytableWidth, kPaytableHeight), lacquer);
  // Painted in order background, frame, title, cards, rules: anything drawn later lies over what
  // came before.
  DrawGoldFrame(p, QRectF(1, 1, kPaytableWidth - 2, kPaytableHeight - 2), 6, 4);
  DrawTitle(p);

  // The eight paying symbols, richest first, two to a row.
  for (int i = 0; i < kPayingSymbolCount; ++i) {
    // The index is cast straight to a Symbol, so the paying symbols must be the enum's first
    // kPayingSymbolCount values, in the same order as the rows of kLinePays.
    const Symbol s = static_cast<Symbol>(i);
    // Even indices go left, odd right, two per row: i = 5 lands in column 1 on row 2, at (265,
    // 198).
    const QRectF card = DrawCard(p, QPointF(kColumnLeft[i % 2], kFirstRowTop + kRowStep * (i / 2)));
    DrawThumb(p, card, cells[static_cast<std::size_t>(Index(s))]);
    // Text starts 84 pixels into the card (thumbnail plus 22) and is 151 wide.
    const QRectF text(card.left() + kThumb + 22, card.top() + 4, card.width() - kThumb - 30, card.height() - 8);
    DrawPays(p, text, kLinePays[static_cast<std::size_t>(i)], QString());
  }

  // SCATTER: multiples of the total bet, anywhere on the reels.
  const qreal specialTop = kFirstRowTop + kRowStep * 4;
  // SCATTER and WILD share the row after the last paying symbols, at 350.
  const QRectF scatterCard = DrawCard(p, QPointF(kColumnLeft[0], specialTop));
  DrawThumb(p, scatterCard, cells[static_cast<std::size_t>(Index(Symbol::SCATTER))]);
  // A fixed 150-pixel width, since the unit text makes these lines longer than line pays.
  DrawPays(p, QRectF(scatterCard.left() + kThumb + 22, scatterCard.top() + 4, 150, scatterCard.height() - 8),
           kScatterPays, QStringLiteral(" x total bet"));

  // WILD: stands in for the others and turns into the doubling coin.
  const QRectF wildCard = DrawCard(p, QPointF(kColumnLeft[1], specialTop));
  DrawThumb(p, wildCard, cells[static_cast<std::size_t>(Index(Symbol::WILD))]);
  // The coin mirrors the WILD thumbnail: 5 pixels in from the card's right instead of its left,
  // with the same gold edge.
  const QRectF coinAt(wildCard.right() - kThumb - 5, wildCard.top() + 5, kThumb, kThumb);
  p.drawImage(coinAt.topLeft(), Thumb(doublingCoin));
  p.setPen(QPen(palette::kGold, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(coinAt.adjusted(-0.5, -0.5, 0.5, 0.5), 3, 3);
  // The = sits between the two pictures: from 72 into the card, 99 wide, ending 5 pixels before
  // the coin at 176.
  DrawLettering(p, QStringLiteral("="), GameFont(kSansFamily, 30),
                QRectF(wildCard.left() + kThumb + 10, wildCard.top() + 18, wildCard.width() - 2 * kThumb - 20, 36),
                QBrush(palette::kGoldLight), QColor(20, 6, 0), 1.5, 1.0);

  // Drawn last, below the final card row.
  DrawRules(p);
  p.end();
  return canvas;
}

}  // namespace zibor::art
