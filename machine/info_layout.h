#pragma once
// Where the controls of the paytable and about windows stand, in twips.

#include "machine/main_layout.h"

namespace zibor {

inline constexpr TwipsRect kImage1{0, 0, 7755, 6855};
inline constexpr TwipsRect kBtnunloadpays{5880, 0, 1575, 495};

inline constexpr TwipsRect kPicIcon{240, 240, 510, 510};
inline constexpr TwipsRect kLblTitle{840, 120, 3885, 945};
inline constexpr TwipsRect kLblDescription{120, 960, 5535, 450};
inline constexpr TwipsRect kCmdSysInfo{120, 2040, 1245, 345};
inline constexpr TwipsRect kCmdOK{1440, 2040, 1260, 345};

// The paytable opens large enough to show the whole picture, rules included;
// it can be sized from there.
inline constexpr int kPaytableClientWidth = 7755;
inline constexpr int kPaytableClientHeight = 6855;
// The about window: its size less a thin border and the caption bar.
inline constexpr int kAboutClientWidth = 5730 - 90;
inline constexpr int kAboutClientHeight = 2805 - 375;

}  // namespace zibor
