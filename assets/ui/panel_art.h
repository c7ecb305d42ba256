#pragma once
// The pictures of the cabinet around the reels: the backdrop, the line markers,
// the button faces, the gamble panel and ball, the pay table and the icon.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QPainter>
#include <array>
#include <vector>

#include "machine/symbols.h"

namespace zibor::art {

inline constexpr int kBackdropWidth = 643;
inline constexpr int kBackdropHeight = 456;
inline constexpr int kMarkerPixels = 30;
inline constexpr int kGamblePanelWidth = 240;
inline constexpr int kGamblePanelHeight = 310;
inline constexpr int kBallPixels = 25;
inline constexpr int kPaytableWidth = 522;
inline constexpr int kPaytableHeight = 480;
// The cream read-outs behind the blue coin counts PANELBANK, LABWIN and LABLAST:
// each box starts kReadoutPad pixels left of its label and ends at its right edge.
inline constexpr int kReadoutTop = 15;
inline constexpr int kReadoutHeight = 25;
inline constexpr int kReadoutPad = 7;
inline constexpr int kReadoutRight[3] = {222, 336, 426};
// The free-spin banner on the console glass, in view pixels.
inline constexpr int kSeriesBannerLeft = 12;
inline constexpr int kSeriesBannerTop = 368;
inline constexpr int kSeriesBannerWidth = 619;
inline constexpr int kSeriesBannerHeight = 82;
inline constexpr int kSeriesRibbonWidth = 96;  // the series total's ribbon at the right

QImage DrawBackdrop();                            // backdrop_art.cpp

// Marker of line `line` (1..20): on its colour when played, on grey when not.
QImage DrawLineMarker(int line, bool played);     // marker_art.cpp

// GambleRed, GambleBlack and GambleGold are the gamble panel's RED, BLACK and
// TAKE WIN; Plaque is the pay table's Close Paytable on its gold frame.
enum class FaceStyle { Lines, Bet, Coins, Double, Take, GambleRed, GambleBlack, GambleGold, Plaque };
enum class FaceLook { Normal, Pressed, Disabled };
QImage DrawButtonFace(const QString& text, FaceStyle style, FaceLook look, int w, int h);  // button_art.cpp

// The console pictures: the free-spin banner's plate (the text is written over
// it as the series runs) and the short-credit panel with its caption.
QImage DrawSeriesBanner(int w, int h);            // console_art.cpp
QImage DrawNoCreditPanel(int w, int h, const QString& caption);

QImage DrawGamblePanel();                         // gamble_art.cpp
QImage DrawBall();

// From the symbol cells (indexed by Symbol) and a WILD frame showing the X2 coin.
QImage DrawPaytable(const std::array<QImage, kSymbolCount>& cells, const QImage& doublingCoin);  // paytable_art.cpp
QIcon DrawAppIcon();                              // icon_art.cpp
QImage DrawIconImage(int size);
void PaintIcon(QPainter& p, double size);         // on any device: a picture, an SVG

}  // namespace zibor::art
