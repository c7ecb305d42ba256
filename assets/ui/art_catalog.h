#pragma once
// Every picture of the game that never changes, each under a name of its own.
// The same list is drawn at build time into the program (see baked_art.h) and,
// for the check that both agree, again at run time.

#include <QImage>
#include <QString>
#include <vector>

#include "machine/symbols.h"

namespace zibor::art {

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

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The names the pictures are kept under.
namespace names {
QString Backdrop();
QString Symbol(zibor::Symbol s);
QString Strip(int reel);            // 1..5
QString ImageList1(int picture);    // 1..19
QString ImageList2(int picture);    // 1..20
QString LinePicture(int picture);   // 1..40
QString Button(ButtonFace face, ButtonLook look);
QString SeriesBanner();
QString NoCreditPanel();
QString GamblePanel();
QString Ball();
QString Paytable();
QString Icon(int size);
}  // namespace names

struct NamedPicture {
  QString name;
  QImage image;
};

// Draws them all, in a fixed order. Needs the game's fonts (LoadGameFonts).
std::vector<NamedPicture> DrawEveryPicture();

}  // namespace zibor::art
