#pragma once
// The pictures of the cabinet around the reels: the backdrop, the line markers,
// the button faces, the gamble panel and ball, the pay table and the icon.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QPainter>
#include <array>
#include <vector>

#include "reels/symbols.h"

namespace zibor::art {

inline constexpr int kBackdropWidth = 643;
inline constexpr int kBackdropHeight = 456;
inline constexpr int kMarkerPixels = 30;
inline constexpr int kGamblePanelWidth = 240;
inline constexpr int kGamblePanelHeight = 310;
inline constexpr int kBallPixels = 25;
inline constexpr int kPaytableWidth = 522;
inline constexpr int kPaytableHeight = 480;

QImage DrawBackdrop();                            // backdrop_art.cpp

// Marker of line `line` (1..20): on its colour when played, on grey when not.
QImage DrawLineMarker(int line, bool played);     // marker_art.cpp

enum class FaceStyle { Lines, Bet, Coins, Double, Take };
enum class FaceLook { Normal, Pressed, Disabled };
QImage DrawButtonFace(const QString& text, FaceStyle style, FaceLook look, int w, int h);  // button_art.cpp

QImage DrawGamblePanel();                         // gamble_art.cpp
QImage DrawBall();

// From the symbol cells (indexed by Symbol) and a WILD frame showing the X2 coin.
QImage DrawPaytable(const std::array<QImage, kSymbolCount>& cells, const QImage& doublingCoin);  // paytable_art.cpp
QIcon DrawAppIcon();                              // icon_art.cpp
QImage DrawIconImage(int size);
void PaintIcon(QPainter& p, double size);         // on any device: a picture, an SVG

}  // namespace zibor::art
