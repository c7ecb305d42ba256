/*
 * Draws every fixed picture of the game and pairs each with its name. DrawEveryPicture draws the
 * symbol cells once and reuses them for the reel strips, the wild frames and the paytable. Each
 * button face is drawn from its entry in a design table, once per look. The names functions build
 * slash-separated keys from a group and a number, such as "strip/3" or "button/12/1".
 */
#include "assets/ui/art_catalog.h"

#include <QPainter>
#include <array>

#include "assets/ui/art_paint.h"
#include "assets/ui/cell_frames_art.h"
#include "assets/ui/panel_art.h"
#include "assets/ui/symbol_art.h"
#include "machine/info_layout.h"
#include "machine/main_layout.h"
#include "reels/strips.h"

namespace zibor::art {
namespace {

struct FaceDesign {
  const char* text;
  FaceStyle style;
  // ToPixels turns the width and height into the face's pixel size.
  TwipsRect size;  // only width and height matter
};

constexpr TwipsRect kNarrow{0, 0, kButtonWidth, kButtonHeight};

const FaceDesign& DesignOf(ButtonFace face) {
  // Indexed by the face's enum value, so the entries must follow ButtonFace's order, one for each
  // of its kButtonFaceCount values.
  static const FaceDesign designs[kButtonFaceCount] = {
      {"1 LINE", FaceStyle::Lines, kNarrow},
      {"5 LINES", FaceStyle::Lines, kNarrow},
      {"10 LINES", FaceStyle::Lines, kNarrow},
      {"15 LINES", FaceStyle::Lines, kNarrow},
      {"20 LINES", FaceStyle::Lines, kNarrow},
      {"BET 1", FaceStyle::Bet, kNarrow},
      {"BET 2", FaceStyle::Bet, kNarrow},
      {"BET 3", FaceStyle::Bet, kNarrow},
      {"BET 5", FaceStyle::Bet, kNarrow},
      {"BET 10", FaceStyle::Bet, kNarrow},
      {"BET 20", FaceStyle::Bet, kPlay6},
      {"20 COINS", FaceStyle::Coins, kCOINSIN},
      {"DOUBLE UP", FaceStyle::Double, kDoublebutton},
      {"Take Win", FaceStyle::Take, kTakewin},
      {"RED", FaceStyle::GambleRed, kBetred},
      {"TAKE WIN", FaceStyle::GambleGold, kCancelbet},
      {"BLACK", FaceStyle::GambleBlack, kBetblack},
      {"Close Paytable", FaceStyle::Plaque, kBtnunloadpays},
  };
  return designs[static_cast<int>(face)];
}

// For example, group "icon" and 32 give "icon/32".
QString Numbered(const char* group, int n) { return QStringLiteral("%1/%2").arg(QLatin1String(group)).arg(n); }

// A strip laid cell by cell from the same table the rules read.
QImage DrawStrip(int reel, const std::array<QImage, kSymbolCount>& cells) {
  QImage strip = NewCanvas(kCellPixels, kCellPixels * kStripCells);
  QPainter p(&strip);
  // Source mode copies each cell's pixels, alpha included, instead of blending them over the
  // canvas.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (int cell = 0; cell < kStripCells; ++cell) {
    // Cell k of the strip shows kStrips[reel][k], stacked downward kCellPixels apart.
    const Symbol s = kStrips[static_cast<std::size_t>(reel)][static_cast<std::size_t>(cell)];
    p.drawImage(0, cell * kCellPixels, cells[static_cast<std::size_t>(Index(s))]);
  }
  p.end();
  return strip;
}

}  // namespace

namespace names {
QString Backdrop() { return QStringLiteral("backdrop"); }
QString Symbol(zibor::Symbol s) { return Numbered("symbol", Index(s)); }
QString Strip(int reel) { return Numbered("strip", reel); }
QString ImageList1(int picture) { return Numbered("imagelist1", picture); }
QString ImageList2(int picture) { return Numbered("imagelist2", picture); }
QString LinePicture(int picture) { return Numbered("linepic", picture); }
QString Button(ButtonFace face, ButtonLook look) {
  // Uses the enum values: DoubleUp, value 12, in the Pressed look gives "button/12/1".
  return QStringLiteral("button/%1/%2").arg(static_cast<int>(face)).arg(static_cast<int>(look));
}
QString SeriesBanner() { return QStringLiteral("seriesbanner"); }
QString NoCreditPanel() { return QStringLiteral("nocreditpanel"); }
QString GamblePanel() { return QStringLiteral("gamblepanel"); }
QString Ball() { return QStringLiteral("ball"); }
QString Paytable() { return QStringLiteral("paytable"); }
QString Icon(int size) { return Numbered("icon", size); }
}  // namespace names

std::vector<NamedPicture> DrawEveryPicture() {
  std::vector<NamedPicture> all;
  all.push_back({names::Backdrop(), DrawBackdrop()});

  std::array<QImage, kSymbolCount> cells;
  for (int i = 0; i < kSymbolCount; ++i) {
    const auto s = static_cast<Symbol>(i);
    cells[static_cast<std::size_t>(i)] = DrawSymbol(s);
    // Each cell is kept for the strips, the wild frames and the paytable below.
    all.push_back({names::Symbol(s), cells[static_cast<std::size_t>(i)]});
  }
  // Strips are numbered from 1 in their names but read from kStrips with the 0-based reel.
  for (int reel = 0; reel < kReelCount; ++reel) all.push_back({names::Strip(reel + 1), DrawStrip(reel, cells)});

  const std::vector<QImage> scatter = DrawScatterFrames();
  for (std::size_t i = 0; i < scatter.size(); ++i) all.push_back({names::ImageList1(static_cast<int>(i) + 1), scatter[i]});
  // A blank cell follows the scatter frames as picture kScatterFrames + 1.
  all.push_back({names::ImageList1(kScatterFrames + 1), DrawBlankCell()});
  const std::vector<QImage> wild = DrawWildFrames(cells[static_cast<std::size_t>(Index(Symbol::WILD))]);
  for (std::size_t i = 0; i < wild.size(); ++i) all.push_back({names::ImageList2(static_cast<int>(i) + 1), wild[i]});

  for (int n = 1; n <= 20; ++n) {
    // Each line number 1..20 is drawn twice: with true under n and with false under n + 20, forty
    // pictures in all.
    all.push_back({names::LinePicture(n), DrawLineMarker(n, true)});
    all.push_back({names::LinePicture(n + 20), DrawLineMarker(n, false)});
  }

  // Must follow ButtonLook's order, because each l both indexes this array and is cast to
  // ButtonLook for the name.
  const FaceLook looks[3] = {FaceLook::Normal, FaceLook::Pressed, FaceLook::Disabled};
  for (int f = 0; f < kButtonFaceCount; ++f) {
    const auto face = static_cast<ButtonFace>(f);
    const FaceDesign& design = DesignOf(face);
    const QString text = QString::fromLatin1(design.text);
    const int w = ToPixels(design.size.width);
    const int h = ToPixels(design.size.height);
    for (int l = 0; l < 3; ++l) {
      all.push_back({names::Button(face, static_cast<ButtonLook>(l)), DrawButtonFace(text, design.style, looks[l], w, h)});
    }
  }

  all.push_back({names::SeriesBanner(), DrawSeriesBanner(kSeriesBannerWidth, kSeriesBannerHeight)});
  all.push_back({names::NoCreditPanel(), DrawNoCreditPanel(ToPixels(kSSPanel1.width), ToPixels(kSSPanel1.height),
                                                           QStringLiteral("Not enough credit !"))});
  all.push_back({names::GamblePanel(), DrawGamblePanel()});
  all.push_back({names::Ball(), DrawBall()});
  // Takes wild frame kWildFrames - 6, so DrawWildFrames must return at least that many frames.
  all.push_back({names::Paytable(), DrawPaytable(cells, wild[static_cast<std::size_t>(kWildFrames - 6)])});
  // One icon for each size in kIconSizes.
  for (int size : kIconSizes) all.push_back({names::Icon(size), DrawIconImage(size)});
  return all;
}

}  // namespace zibor::art
