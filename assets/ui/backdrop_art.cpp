// The backdrop `picscreen`: a wine-lacquer cabinet. Across the top, the
// CREDIT, WIN and LAST BET headings over cream read-outs; in the middle, five
// gold-framed slots behind the reel windows between two marker rails; below,
// the button console.

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/panel_art.h"
#include "assets/ui/stroke_art.h"
#include "machine/main_layout.h"

namespace zibor::art {
namespace {

constexpr int kHeaderBottom = 45;
constexpr int kConsoleTop = 361;
const QRectF kReelPanel(44, 44, 554, 318);

void DrawLacquer(QPainter& p) {
  QLinearGradient lacquer(0, 0, 0, kBackdropHeight);
  lacquer.setColorAt(0.0, palette::kWineDark);
  lacquer.setColorAt(0.15, palette::kWine);
  lacquer.setColorAt(0.6, palette::kWineLight);
  lacquer.setColorAt(1.0, palette::kWineDark);
  p.fillRect(QRectF(0, 0, kBackdropWidth, kBackdropHeight), lacquer);
  // A faint damask lattice.
  p.save();
  p.setPen(QPen(QColor(255, 200, 160, 18), 1.0));
  for (int x = -kBackdropHeight; x < kBackdropWidth; x += 18) {
    p.drawLine(QPointF(x, 0), QPointF(x + kBackdropHeight, kBackdropHeight));
    p.drawLine(QPointF(x + kBackdropHeight, 0), QPointF(x, kBackdropHeight));
  }
  p.restore();
}

void DrawGrain(QImage& canvas) {
  for (int y = 0; y < canvas.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      const int d = static_cast<int>((Grain(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 3) - 0.5) * 10);
      const QRgb c = row[x];
      row[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                     std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
    }
  }
}

void DrawHeader(QPainter& p) {
  // The dark band that carries the white dollar read-outs.
  QLinearGradient band(0, 0, 0, kHeaderBottom);
  band.setColorAt(0.0, QColor(18, 4, 10));
  band.setColorAt(1.0, QColor(46, 8, 20));
  p.fillRect(QRectF(0, 0, kBackdropWidth, kHeaderBottom), band);
  p.fillRect(QRectF(0, kHeaderBottom - 2, kBackdropWidth, 2), GoldGradient(QPointF(0, 0), QPointF(kBackdropWidth, 0)));

  // Cream read-outs behind the blue coin counts (PANELBANK, LABWIN, LABLAST),
  // each padded alike before its label.
  struct Readout {
    qreal left, right;
  };
  const int labelLeft[3] = {ToPixels(kPANELBANK.left), ToPixels(kLABWIN.left), ToPixels(kLABLAST.left)};
  std::array<Readout, 3> readouts{};
  for (std::size_t i = 0; i < readouts.size(); ++i)
    readouts[i] = {static_cast<qreal>(labelLeft[i] - kReadoutPad), static_cast<qreal>(kReadoutRight[i])};
  for (const Readout& r : readouts) {
    const QRectF box(r.left, kReadoutTop, r.right - r.left, kReadoutHeight);
    DrawPlate(p, box, 5,
              ShadesDown(box.top(), box.bottom(),
                         {{0.0, QColor(214, 204, 176)}, {0.25, palette::kCream}, {1.0, QColor(240, 228, 196)}}),
              {palette::kGoldDark, 1.5, 0, 0});
    p.setPen(QPen(QColor(255, 240, 190, 120), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
  }
  // Headings, each just left of its dollar read-out.
  const QFont heading = GameFont(kSansFamily, 11);
  const QBrush gold(GoldGradient(QPointF(0, 1), QPointF(0, 13)));
  DrawLettering(p, QStringLiteral("CREDIT"), heading, QRectF(66, 1, 64, 12), gold, QColor(20, 4, 8), 1.5, 0.8);
  DrawLettering(p, QStringLiteral("WIN"), heading, QRectF(238, 1, 30, 12), gold, QColor(20, 4, 8), 1.5, 0.8);
  DrawLettering(p, QStringLiteral("LAST BET"), heading, QRectF(374, 1, 70, 12), gold, QColor(20, 4, 8), 1.5, 0.8);

  // The name plate at the right.
  const QRectF plate(504, 4, 134, 36);
  DrawPlate(p, plate, 8, ShadesDown(plate.top(), plate.bottom(), {{0, palette::kMidnightLight}, {1, palette::kMidnight}}),
            {palette::kGoldDeep, 0, 2, 120}, 3);
  DrawLettering(p, QStringLiteral("SLOT ZIBOR"), GameFont(kSerifFamily, 22), plate.adjusted(10, 5, -10, -5),
                QBrush(GoldGradient(QPointF(0, plate.top() + 6), QPointF(0, plate.bottom() - 6))),
                QColor(30, 10, 0), 2.0, 1.5);
}

void DrawMarkerRail(QPainter& p, qreal left) {
  const QRectF rail(left, 35, 38, 329);
  DrawPlate(p, rail, 7,
            Shades(rail.topLeft(), rail.topRight(), {{0.0, QColor(10, 2, 6)}, {0.5, QColor(36, 6, 16)}, {1.0, QColor(10, 2, 6)}}),
            {palette::kGoldDark, 1.2, 0, 0});
}

void DrawReelPanel(QPainter& p) {
  QPainterPath panel;
  panel.addRoundedRect(kReelPanel, 10, 10);
  DrawSoftShadow(p, panel, QPointF(0, 4), 4, QColor(0, 0, 0, 170));
  QLinearGradient glass(0, kReelPanel.top(), 0, kReelPanel.bottom());
  glass.setColorAt(0.0, palette::kMidnightLight);
  glass.setColorAt(0.5, palette::kMidnight);
  glass.setColorAt(1.0, palette::kMidnightLight);
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawPath(panel);
  DrawGoldFrame(p, kReelPanel, 10, 5);

  // A framed slot behind each reel window.
  for (int left : kReelWindowLeft) {
    const QRectF window(ToPixels(left), ToPixels(kReelWindowTop), ToPixels(kReelWindowWidth),
                        ToPixels(kReelWindowHeight));
    const QRectF slot = window.adjusted(-3, -3, 3, 3);
    QPainterPath slotPath;
    slotPath.addRoundedRect(slot, 3, 3);
    DrawSoftShadow(p, slotPath, QPointF(0, 0), 3, QColor(0, 0, 0, 220));
    DrawGoldFrame(p, slot, 3, 3);
    p.fillRect(window, QColor(8, 6, 12));
  }
  // The ivory channels the winning-line strokes lie in.
  DrawStrokeChannels(p);
  // Row guides at the heights of the three rows, faint on the glass.
  p.setPen(QPen(QColor(255, 220, 150, 40), 1.0, Qt::DotLine));
  for (int y : {114, 206, 296}) p.drawLine(QPointF(kReelPanel.left() + 6, y), QPointF(kReelPanel.right() - 6, y));
}

void DrawConsole(QPainter& p) {
  const QRectF console(0, kConsoleTop, kBackdropWidth, kBackdropHeight - kConsoleTop);
  QLinearGradient deck(0, console.top(), 0, console.bottom());
  deck.setColorAt(0.0, QColor(38, 6, 16));
  deck.setColorAt(0.3, QColor(62, 10, 26));
  deck.setColorAt(1.0, QColor(22, 3, 9));
  p.fillRect(console, deck);
  p.fillRect(QRectF(0, kConsoleTop, kBackdropWidth, 2), GoldGradient(QPointF(0, 0), QPointF(kBackdropWidth, 0)));
  // The message glass: the buttons stand on it, and while they are away
  // (free spins) the spins-left text reads on it.
  const QRectF glass(5, kConsoleTop + 3, kBackdropWidth - 10, kBackdropHeight - kConsoleTop - 6);
  QPainterPath glassPath;
  glassPath.addRoundedRect(glass, 9, 9);
  QLinearGradient ivory(0, glass.top(), 0, glass.bottom());
  ivory.setColorAt(0.0, QColor(206, 192, 160));
  ivory.setColorAt(0.12, palette::kCream);
  ivory.setColorAt(0.8, QColor(244, 234, 206));
  ivory.setColorAt(1.0, QColor(220, 204, 168));
  p.setPen(Qt::NoPen);
  p.setBrush(ivory);
  p.drawPath(glassPath);
  DrawGoldFrame(p, glass, 9, 3);
  // A fine engraved rule inside the frame and a slanting sheen on the glass.
  p.setPen(QPen(QColor(170, 130, 60, 110), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(glass.adjusted(6, 6, -6, -6), 6, 6);
  p.save();
  p.setClipPath(glassPath);
  QLinearGradient sheen(glass.left(), glass.top(), glass.left() + 120, glass.bottom());
  sheen.setSpread(QGradient::RepeatSpread);
  sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.5, QColor(255, 255, 255, 70));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawRect(glass);
  p.restore();
}

}  // namespace

QImage DrawBackdrop() {
  QImage canvas = NewCanvas(kBackdropWidth, kBackdropHeight, Qt::black);
  QPainter p;
  BeginPainting(p, canvas);
  DrawLacquer(p);
  p.end();
  DrawGrain(canvas);
  BeginPainting(p, canvas);
  DrawHeader(p);
  DrawMarkerRail(p, 4);
  DrawMarkerRail(p, 599);
  DrawReelPanel(p);
  DrawConsole(p);
  p.end();
  return canvas;
}

}  // namespace zibor::art
