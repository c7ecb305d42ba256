#pragma once
// Every picture of the game, drawn by our own code once at start-up, at the
// pixel sizes the windows use. Pictures derived from the rules (the strips, the
// pay table) are drawn from the same tables the rules use.

#include <QIcon>
#include <QPixmap>
#include <array>
#include <vector>

#include "reels/symbols.h"

namespace zibor {

enum class ButtonFace {
  Lines1, Lines5, Lines10, Lines15, Lines20,          // payline(1..5)
  Bet1, Bet2, Bet3, Bet5, Bet10, Bet20,               // play(1..6)
  Coins,                                              // COINSIN: 20 coins
  DoubleUp,                                           // doublebutton
  TakeWin,                                            // takewin
  BetRed, CancelBet, BetBlack,                        // the gamble panel's RED, TAKE WIN, BLACK
  ClosePaytable,                                      // btnunloadpays
};
inline constexpr int kButtonFaceCount = 18;

enum class ButtonLook { Normal, Pressed, Disabled };

class Artwork {
 public:
  Artwork();  // renders everything

  const QPixmap& Backdrop() const;                 // picscreen, 643 x 456
  const QPixmap& SymbolPicture(Symbol s) const;    // 100 x 100
  const QPixmap& Strip(int reel) const;            // reel1..reel5, 100 x 2900
  const QPixmap& ImageList1(int picture) const;    // 1..18 SCATTER frames, 19 blank cell; 100 x 100
  const QPixmap& ImageList2(int picture) const;    // 1..20 WILD frames; 100 x 100
  const QPixmap& LinePicture(int picture) const;   // linepics 1..40 (21..40 grey); 30 x 30
  const QPixmap& Button(ButtonFace face, ButtonLook look) const;  // at the button's size
  const QPixmap& SeriesBanner() const;             // the free-spin banner's plate, 619 x 82
  const QPixmap& NoCreditPanel() const;            // SSPanel1 with its caption, 329 x 41
  const QPixmap& GamblePanel() const;              // 240 x 310
  const QPixmap& Ball() const;                     // 25 x 25
  const QPixmap& PaytablePicture() const;          // 522 x 480
  const QIcon& AppIcon() const;

 private:
  QPixmap backdrop_;
  std::array<QPixmap, kSymbolCount> symbols_;
  std::array<QPixmap, 5> strips_;
  std::array<QPixmap, 19> imageList1_;
  std::array<QPixmap, 20> imageList2_;
  std::array<QPixmap, 40> linePictures_;
  std::array<std::array<QPixmap, 3>, kButtonFaceCount> buttons_;
  QPixmap seriesBanner_;
  QPixmap noCreditPanel_;
  QPixmap gamblePanel_;
  QPixmap ball_;
  QPixmap paytable_;
  QIcon icon_;
};

}  // namespace zibor
