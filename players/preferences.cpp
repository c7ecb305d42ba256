/*
 * Handles the options window's reel-speed, win-counter and screen-size buttons. A speed or
 * win-counter click changes the current player's record and keeps it at once as a settled-game
 * write. The two Select functions choose the buttons that match the record and hand the matching
 * Click to Select. A screen-size click changes only the display and the main window.
 */
#include "players/preferences.h"

#include <array>
#include <string>

#include "machine/machine.h"
#include "machine/mod_change_res.h"
#include "machine/option_group.h"
#include "players/player_slots.h"

namespace zibor {
namespace {

// Button i gives reel speed kSpeedOfButton[i]. For example, button 2 sets reelSpeed 4 while
// speedlab shows 3.
constexpr std::array<std::int16_t, 5> kSpeedOfButton{1, 2, 4, 8, 10};

}  // namespace

void SetspeedClick(Machine& m, int i) {
  if (i < 0 || i > 4) return;
  m.currentPlayer.reelSpeed = kSpeedOfButton[static_cast<std::size_t>(i)];
  m.frmziboroptions.speedlab.caption = "Current Speed =   " + std::to_string(i + 1);
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

void WincounterClick(Machine& m, int i) {
  auto& buttons = m.frmziboroptions.wincounter;
  if (i == 1) {
    m.currentPlayer.winCounterMode = 1;
    buttons[1].caption = "Wincounter ON";
    buttons[2].caption.clear();
  } else if (i == 2) {
    m.currentPlayer.winCounterMode = 0;
    buttons[2].caption = "Wincounter OFF";
    buttons[1].caption.clear();
  } else {
    return;
  }
  KeepCurrentPlayer(m, KeepMoment::Settled);
}

void SSOptionClick(Machine& m, int i) {
  if (i == 1)
    ChangeRes(m, 800, 600);
  else if (i == 2)
    ChangeRes(m, 640, 480);
  else
    return;
  // A display that kept its mode still gets the window resized and placed.
  m.form.window.width = kResizedMainWidth;
  m.form.window.height = kResizedMainHeight;
  PlaceWindow(m.form.window, 0, 0);
}

void SelectWinCounterButton(Machine& m) {
  auto& buttons = m.frmziboroptions.wincounter;
  if (m.currentPlayer.winCounterMode == 1) {
    // The trailing blank stays only while the button was already chosen: a new
    // choice runs the Click, which writes its own caption.
    buttons[1].caption = "Wincounter ON ";
    Select(buttons, 1, [&] { WincounterClick(m, 1); });
  } else {
    buttons[2].caption = "Wincounter OFF";
    Select(buttons, 2, [&] { WincounterClick(m, 2); });
  }
}

void SelectSpeedButton(Machine& m) {
  for (int i = 0; i < 5; ++i) {
    // Only an exact match counts: a reelSpeed of 3 matches no entry, so this function selects
    // nothing and writes nothing.
    if (m.currentPlayer.reelSpeed != kSpeedOfButton[static_cast<std::size_t>(i)]) continue;
    Select(m.frmziboroptions.setspeed, static_cast<std::size_t>(i), [&] { SetspeedClick(m, i); });
    return;
  }
}

}  // namespace zibor
