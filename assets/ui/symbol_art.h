#pragma once
// The ten reel symbols, each on the shared parchment cell of 100 x 100 pixels,
// and the scenes their cell animations are built from.

#include <QImage>

#include "machine/symbols.h"

namespace zibor::art {

inline constexpr int kCellPixels = 100;

QImage DrawSymbol(Symbol s);
QImage DrawBlankCell();

// Cards: K, Q, J and 10 (card_art.cpp).
QImage DrawCardSymbol(Symbol s);
// Crown, diamond, bell and cherries (picture_symbol_art.cpp).
QImage DrawPictureSymbol(Symbol s);
// The WILD medallion and the gold disc it turns into (wild_art.cpp).
QImage DrawWildSymbol();
// The golden disc of the WILD frames; `fade` 0..1 brings in the X2 marking,
// `phase` 0..1 turns the shimmer once round (1 and 0 look the same).
QImage DrawWildDisc(double markFade, double phase);

// The SCATTER: a framed skyline at dusk (scatter_art.cpp).
struct SunState {
  bool visible = false;
  double x = 0, y = 0, radius = 0;  // within the cell
  double dusk = 0;                  // 0 day-end orange .. 1 deep red dusk
  double glow = 0;                  // white glow strength 0..1
  double glowY = 0;                 // where the glow stands
  double glowRadius = 0;
};
QImage DrawScatterScene(const SunState& sun);
QImage DrawScatterSymbol();

}  // namespace zibor::art
