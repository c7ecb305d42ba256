#pragma once
// The right half of the options window: reel speed and win counter, the current
// player's two preferences, and the screen size, which is stored nowhere.

namespace zibor {

struct Machine;

// Click of setspeed(i), i = 0..4: reelSpeed 1, 2, 4, 8 or 10; speedlab shows i + 1.
void SetspeedClick(Machine& m, int i);
// Click of wincounter(1) (on) or wincounter(2) (off): only the chosen one has a caption.
void WincounterClick(Machine& m, int i);
// Click of SSOption1 (800 x 600) or SSOption2 (640 x 480): switches the display,
// then gives the main window its size and takes it to the screen's corner.
void SSOptionClick(Machine& m, int i);

// Select the buttons that match the current player's win counter and reel speed
// (a reel speed outside the five values selects none).
void SelectWinCounterButton(Machine& m);
void SelectSpeedButton(Machine& m);

// The size the screen-size buttons give the main window, in twips.
inline constexpr int kResizedMainWidth = 9765;
inline constexpr int kResizedMainHeight = 7365;

}  // namespace zibor
