#pragma once
// Where the options window's controls stand, in twips. Every control lies on the
// frame `Framemain`; the controls of the three small frames stand inside them.

#include "machine/main_layout.h"

namespace zibor {

// The client area holds the whole of Framemain, so the last line of Label9
// shows whatever the height of the desktop's caption bar.
inline constexpr int kOptionsClientWidth = 9255;
inline constexpr int kOptionsClientHeight = 4455;

inline constexpr TwipsRect kFramemain{0, 120, 9255, 4335};

// Within Framemain.
inline constexpr TwipsRect kLblplayername{240, 360, 3975, 255};
inline constexpr TwipsRect kPlayer1{1700, 240, 1455, 375};
inline constexpr TwipsRect kLblcurrentplayer{100, 720, 3375, 300};
constexpr TwipsRect MachineRect(int slot) { return {100, 1200 + 360 * (slot - 1), 1500, 300}; }
inline constexpr TwipsRect kLblgames{2000, 1200, 2505, 300};
inline constexpr TwipsRect kLblwager{2000, 1560, 2500, 300};
inline constexpr TwipsRect kLbltotalwon{2000, 1920, 2500, 300};
inline constexpr TwipsRect kLblwinlose{2000, 2280, 2500, 300};
inline constexpr TwipsRect kLblreturned{2000, 2640, 2500, 300};
inline constexpr TwipsRect kLblinvested{2000, 3000, 2500, 300};
inline constexpr TwipsRect kLabel9{120, 3360, 4395, 855};
inline constexpr TwipsRect kBtnokplayer{5640, 3720, 2655, 375};
inline constexpr TwipsRect kFramecounter{4680, 240, 2055, 1695};
inline constexpr TwipsRect kFramespeed{4680, 1920, 4335, 1575};
inline constexpr TwipsRect kFrame1{6840, 240, 2175, 1695};

// Within Framecounter.
inline constexpr TwipsRect kWincounter1{120, 480, 1500, 300};
inline constexpr TwipsRect kWincounter2{120, 1080, 1500, 300};
// Within Framespeed.
constexpr TwipsRect SetspeedRect(int i) { return {120 + 600 * i, 360, 375, 300}; }
inline constexpr TwipsRect kFastslow{120, 720, 2895, 255};
inline constexpr TwipsRect kSpeedlab{120, 960, 2535, 375};
// Within Frame1.
inline constexpr TwipsRect kSSOption1{120, 260, 1650, 300};
inline constexpr TwipsRect kSSOption2{120, 620, 1650, 300};
inline constexpr TwipsRect kLabel5{120, 855, 1800, 700};

}  // namespace zibor
