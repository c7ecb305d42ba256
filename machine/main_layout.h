/*
 * Plain constants: rectangles give a control's left, top, width and height, and arrays hold what
 * repeats, such as the five reel windows, the twenty payline markers in two columns and the
 * sixteen gamble balls. Arrays whose element 0 is unused are indexed from 1.
 */
#pragma once
// Where the main window's controls stand, in twips (15 twips are one pixel).

#include <array>

namespace zibor {

inline constexpr int kTwipsPerPixel = 15;
// Integer division truncates, so 1450 twips give 96 pixels, not 97; sizes that are multiples of
// 15, such as 1305, convert exactly.
constexpr int ToPixels(int twips) { return twips / kTwipsPerPixel; }

// A width and height of 0 mark a control that sizes itself to its caption.
struct TwipsRect {
  int left, top, width, height;
};

// In pixels the window is 643 by 445.
inline constexpr int kMainWindowWidth = 9645;
inline constexpr int kMainWindowHeight = 6675;
// The backdrop `picscreen`, stretched over the client area.
inline constexpr TwipsRect kBackdrop{0, 0, 9645, 6840};

inline constexpr TwipsRect kPANELBANK{800, 200, 0, 0};   // auto-size
inline constexpr TwipsRect kLABWIN{3500, 200, 0, 0};     // auto-size, centred
inline constexpr TwipsRect kLABLAST{5200, 200, 1080, 350};
inline constexpr TwipsRect kLblcredit{2040, 0, 1095, 255};
inline constexpr TwipsRect klblwin{4080, 0, 855, 255};
inline constexpr TwipsRect klbllast{6720, 0, 735, 255};

inline constexpr int kReelWindowTop = 780;
// Each reel window starts 1620 twips after the one before: its 1500 width plus a 120-twip gap.
inline constexpr std::array<int, 5> kReelWindowLeft{810, 2430, 4050, 5670, 7290};
inline constexpr int kReelWindowWidth = 1500;
inline constexpr int kReelWindowHeight = 4500;

inline constexpr int kMarkerSize = 450;
inline constexpr int kMarkerLeftX = 120;
inline constexpr int kMarkerRightX = 9040;
// Top of marker l(n), n = 1..20 (element 0 unused).
inline constexpr std::array<int, 21> kMarkerTop{0,    3010, 1090, 4450, 610,  4930, 1570, 3970, 2050, 2530, 3490,
                                                2040, 600,  3960, 1080, 2520, 4440, 3000, 1560, 4920, 3480};
// Markers 1 to 10 stand in the left column and 11 to 20 in the right, so MarkerLeft(7) is 120 and
// MarkerLeft(15) is 9040.
constexpr int MarkerLeft(int n) { return n <= 10 ? kMarkerLeftX : kMarkerRightX; }

// These edges are shared by the payline row at kPaylineTop and the play row at kPlayTop; the sixth
// play button and COINSIN have their own rectangles at left 6735.
inline constexpr std::array<int, 5> kButtonLeft{135, 1450, 2770, 4090, 5415};
inline constexpr int kPaylineTop = 5490;
inline constexpr int kPlayTop = 6090;
inline constexpr int kButtonWidth = 1305;
inline constexpr int kButtonHeight = 600;
inline constexpr TwipsRect kPlay6{6735, 6090, 1350, 600};
inline constexpr TwipsRect kCOINSIN{6735, 5490, 1350, 600};
// Its height of 1200 covers both button rows, from 5490 down to 6690.
inline constexpr TwipsRect kDoublebutton{8100, 5490, 1400, 1200};
inline constexpr TwipsRect kTakewin{5640, 5760, 2265, 600};
inline constexpr TwipsRect kSpinsleft{3810, 5700, 0, 0};  // auto-size, centred
inline constexpr TwipsRect kSSPanel1{2280, 2640, 4935, 615};

// The gamble panel and its children (child positions inside the panel).
inline constexpr TwipsRect kPandouble{2760, 720, 3630, 4680};
inline constexpr TwipsRect kRisklab{360, 3480, 2895, 375};
// Bet red, cancel and bet black sit left to right on one row under risklab, all within the panel's
// width of 3630.
inline constexpr TwipsRect kBetred{360, 3960, 800, 375};
inline constexpr TwipsRect kCancelbet{1250, 3960, 1200, 375};
inline constexpr TwipsRect kBetblack{2520, 3960, 800, 375};
inline constexpr int kBallSize = 375;
// The top-left corner of a ball, each ball a kBallSize square.
struct TwipsPoint {
  int left, top;
};
// ball(1..16), clockwise from the top of the wheel (element 0 unused).
inline constexpr std::array<TwipsPoint, 17> kBallPosition{{{0, 0},
                                                           {1550, 360},
                                                           {2020, 500},
                                                           {2440, 710},
                                                           {2680, 1140},
                                                           {2780, 1540},
                                                           {2640, 2040},
                                                           {2380, 2430},
                                                           {2070, 2660},
                                                           {1560, 2750},
                                                           {1080, 2670},
                                                           {720, 2400},
                                                           {430, 2040},
                                                           {360, 1530},
                                                           {500, 1140},
                                                           {730, 740},
                                                           {1120, 480}}};

}  // namespace zibor
