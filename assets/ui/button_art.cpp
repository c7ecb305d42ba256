// Button faces: jewel-coloured glass in a gold rim. Pressed faces sink one
// pixel and darken; disabled faces lose their colour.

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "assets/ui/art_paint.h"
#include "assets/ui/art_palette.h"
#include "assets/ui/fonts.h"
#include "assets/ui/panel_art.h"

namespace zibor::art {
namespace {

// The three glass shades run from the top of an unpressed face to its bottom; text is the
// lettering colour wherever the gold gradient fill is not used.
struct Jewel {
  QColor light, mid, dark;
  QColor text;
};

// Maps each style to its glass and lettering colours; GambleGold and Plaque share the Coins gold
// set, and a value outside the listed cases gets default-constructed colours.
Jewel JewelOf(FaceStyle style) {
  switch (style) {
    case FaceStyle::Lines: return {QColor(70, 150, 230), QColor(18, 70, 160), QColor(6, 22, 70), QColor(255, 255, 255)};
    case FaceStyle::Bet: return {QColor(255, 96, 96), QColor(190, 16, 36), QColor(80, 0, 14), QColor(255, 244, 200)};
    case FaceStyle::Coins: return {palette::kGoldPale, palette::kGold, palette::kGoldDark, QColor(60, 24, 0)};
    case FaceStyle::Double: return {QColor(170, 90, 230), QColor(80, 20, 140), QColor(24, 4, 50), QColor(255, 236, 160)};
    case FaceStyle::Take: return {QColor(90, 220, 140), QColor(10, 130, 70), QColor(2, 50, 24), QColor(255, 244, 190)};
    case FaceStyle::GambleRed: return {QColor(255, 110, 100), QColor(200, 14, 30), QColor(90, 0, 10), QColor(255, 255, 255)};
    case FaceStyle::GambleBlack: return {QColor(120, 120, 130), QColor(34, 34, 40), QColor(6, 6, 8), QColor(255, 255, 255)};
    case FaceStyle::GambleGold:
    case FaceStyle::Plaque: return {palette::kGoldPale, palette::kGold, palette::kGoldDark, QColor(60, 24, 0)};
  }
  return {};
}

QColor Grey(const QColor& c) {
  // Weighted luminance is squeezed into 70..150 so a disabled face stays mid-grey: white gives
  // y=255, v=70+80=150, colour (150,150,154); black gives v=70. Blue is lifted by 4 for a faint
  // cool tint, and alpha is kept.
  const int y = static_cast<int>(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
  const int v = 70 + y * 80 / 255;  // flattened
  return QColor(v, v, v + 4, c.alpha());
}

// A small round arrow: the bet buttons also spin the reels.
void DrawSpinMark(QPainter& p, QPointF c, qreal r, const QColor& ink) {
  // save/restore hands the caller back its own pen and brush after the arrow is drawn.
  p.save();
  p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock, so the arc
  // starts at 40° and sweeps 280°, leaving an 80° gap on the right.
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 40 * 16, 280 * 16);
  const double a = 40.0 * std::numbers::pi / 180.0;
  // The arrow tip sits on the arc's starting end; y is subtracted because screen y grows downward,
  // which puts the tip at the upper right.
  const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  QPainterPath head;
  head.moveTo(tip + QPointF(-3.8, -3.0));
  head.lineTo(tip + QPointF(2.4, -0.6));
  head.lineTo(tip + QPointF(-1.8, 3.4));
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(head);
  p.restore();
}

}  // namespace

QImage DrawButtonFace(const QString& text, FaceStyle style, FaceLook look, int w, int h) {
  Jewel j = JewelOf(style);
  const bool pressed = look == FaceLook::Pressed;
  const bool disabled = look == FaceLook::Disabled;
  if (disabled) {
    j = {Grey(j.light), Grey(j.mid), Grey(j.dark), QColor(150, 150, 150)};
  }
  QImage canvas = NewCanvas(w, h);
  QPainter p;
  BeginPainting(p, canvas);
  // The corner radius is capped at 9 and shrinks on short buttons: h=28 gives 7, h=40 gives 9. The
  // glass uses 2 less and the highlight 3 less.
  const qreal radius = std::min(9.0, h / 4.0);
  // The half-pixel offset centres the 1-pixel outline on pixel centres so it stays sharp.
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  // Gold rim (pewter when disabled).
  QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
  if (disabled) {
    rim.setColorAt(0, QColor(170, 170, 170));
    rim.setColorAt(1, QColor(80, 80, 84));
  } else {
    // Enabled rims replace the vertical pewter ramp with a diagonal gold gradient.
    rim = GoldGradient(outer.topLeft(), outer.bottomRight());
  }
  p.setPen(QPen(QColor(24, 12, 4), 1.0));
  p.setBrush(rim);
  p.drawRoundedRect(outer, radius, radius);

  const qreal inset = 3.0;
  QRectF face = outer.adjusted(inset, inset, -inset, -inset);
  // Only the glass moves, half a pixel right and one down, so against the fixed rim it looks
  // pushed in.
  if (pressed) face.translate(0.5, 1.0);
  QLinearGradient glass(face.topLeft(), face.bottomLeft());
  // Pressed glass reverses the ramp, dark at the top and light at the bottom, with each stop
  // darkened by 20 to 30 percent.
  if (pressed) {
    glass.setColorAt(0.0, Mix(j.dark, Qt::black, 0.2));
    glass.setColorAt(0.6, Mix(j.mid, Qt::black, 0.25));
    glass.setColorAt(1.0, Mix(j.light, Qt::black, 0.3));
  } else {
    glass.setColorAt(0.0, j.light);
    glass.setColorAt(0.5, j.mid);
    glass.setColorAt(1.0, j.dark);
  }
  p.setPen(QPen(Mix(j.dark, Qt::black, 0.5), 1.0));
  p.setBrush(glass);
  p.drawRoundedRect(face, radius - 2, radius - 2);
  if (!pressed) {
    // The glass highlight on the upper half.
    QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, disabled ? 40 : 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The highlight covers the top 45% of the glass, inset 2 px at the sides and 1.5 px from the
    // top.
    p.drawRoundedRect(QRectF(face.left() + 2, face.top() + 1.5, face.width() - 4, face.height() * 0.45),
                      radius - 3, radius - 3);
  } else {
    // An inner shadow under the top edge.
    QLinearGradient shade(face.topLeft(), face.topLeft() + QPointF(0, 6));
    // The shadow fades from alpha 120 to clear over the top 6 px of the glass.
    shade.setColorAt(0, QColor(0, 0, 0, 120));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(face, radius - 2, radius - 2);
  }

  // Icons and lettering.
  QRectF textBox = face.adjusted(4, 2, -4, -2);
  QColor outline = disabled ? QColor(60, 60, 60, 160) : Mix(j.dark, Qt::black, 0.5);
  const bool gold = style == FaceStyle::Coins || style == FaceStyle::GambleGold || style == FaceStyle::Plaque;
  // Gold faces letter in dark ink, so a pale outline replaces the dark one; disabled gold keeps
  // the grey outline.
  if (gold && !disabled) outline = QColor(255, 248, 210);  // pressed into the gold
  if (style == FaceStyle::Bet) {
    // The arrow is centred 11 px in from the glass's left edge with radius 5.5, and the lettering
    // then starts 19 px in so the two do not overlap.
    DrawSpinMark(p, QPointF(face.left() + 11, face.center().y()), 5.5, disabled ? j.text : palette::kGoldLight);
    textBox.setLeft(face.left() + 19);
  }
  // On faces under 30 px high this replaces the box outright, including Bet's shift past the
  // arrow.
  if (h < 30) textBox = face.adjusted(2, 0, -2, 0);  // the small gamble and pay-table buttons
  // Point size is 24 for Double, 21 for Take and 16 for every other style.
  const qreal size = style == FaceStyle::Double ? 24 : (style == FaceStyle::Take ? 21 : 16);
  QBrush fill(j.text);
  if (!disabled && (style == FaceStyle::Double || style == FaceStyle::Take)) {
    fill = QBrush(GoldGradient(textBox.topLeft(), textBox.bottomLeft()));
  }
  if (style == FaceStyle::Double) {
    // Two lines, stacked, over a red-and-black hint of the wheel.
    const qreal half = textBox.height() / 2;
    // The first word goes in the top half and everything after the first space goes in the bottom
    // half: "A B C" gives "A" over "B C".
    DrawLettering(p, text.section(' ', 0, 0), GameFont(kSansFamily, size),
                  QRectF(textBox.left(), textBox.top() + 4, textBox.width(), half - 4), fill, outline, 2.5,
                  disabled ? 0 : 1.5);
    DrawLettering(p, text.section(' ', 1), GameFont(kSansFamily, size),
                  QRectF(textBox.left(), textBox.top() + half, textBox.width(), half - 4), fill, outline, 2.5,
                  disabled ? 0 : 1.5);
  } else {
    // The seventh argument is 1.2 for gold styles, 1.6 on faces under 30 px and 2.2 otherwise; the
    // last one drops to 0 when the face is disabled.
    DrawLettering(p, text, GameFont(kSansFamily, size), textBox, fill, outline,
                  gold ? 1.2 : (h < 30 ? 1.6 : 2.2), disabled ? 0 : 1.2);
  }
  p.end();
  return canvas;
}

}  // namespace zibor::art
