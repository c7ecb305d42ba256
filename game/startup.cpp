/*
 * Runs the program's start-up in a fixed order. It first checks that the desktop's DPI is exactly
 * 96 and claims the slot folder, quitting at either failure before the display or any file is
 * touched. It then switches the display to 800 by 600, shows the window at the origin and loads
 * the sounds and the first player slot. Last, it captions the window with the player's name, shows
 * the credit, sets twenty lines and raises the reel speed to at least one.
 */
#include "game/startup.h"

#include "machine/machine.h"
#include "machine/mod_change_res.h"
#include "machine/money.h"
#include "machine/sounds.h"
#include "players/player_slots.h"

namespace zibor {
namespace {

constexpr const char* kLargeFontsTitle = "               LARGE FONTS BEING USED !!!";

std::string LargeFontsText() {
  const char* lines[] = {"You are still using Large Fonts!!,This Game Will Not Run Correctly.",
                         "There is no facility in this software to change them.",
                         "To Change Manually :-",
                         "Right Click On DeskTop",
                         "Select Properties",
                         "Select Settings",
                         "Click Advanced Button",
                         "Select SMALL Fonts (or 96 DPI)",
                         "A Re-Boot Is Then Required",
                         "",
                         "To Change Back After Do The Reverse :-"};
  std::string text;
  // Every line, including the empty one and the last, ends in a carriage return, so the eleven
  // lines yield eleven '\r' characters.
  for (const char* line : lines) {
    text += line;
    text += '\r';
  }
  return text;
}

}  // namespace

bool IsScreenFontSmall(Machine& m) {
  m.measuredDpi = m.platform.DesktopDpi();
  // Only exactly 96 counts as small: both 120 and 72 fail. The measured value stays in measuredDpi
  // either way.
  return m.measuredDpi == 96;
}

bool LoadMainWindow(Machine& m) {
  if (!IsScreenFontSmall(m)) {
    m.platform.ShowMessage(kLargeFontsTitle, LargeFontsText(), MessageIcon::Information);
    m.platform.Quit();
    return false;
  }
  // Before the display changes and before any slot file is read or created.
  if (!ClaimSlotFolder(m)) {
    m.platform.Quit();
    return false;
  }
  ChangeRes(m, 800, 600);
  PlaceWindow(m.form.window, 0, 0);
  m.form.window.visible = true;
  m.platform.Redraw();
  LoadSounds(m);
  m.currentSlotFile = "zibor1.dat";
  LoadPlayerSlot(m, m.currentSlotFile);
  // A slot with no player name leaves the caption as the bare prefix.
  m.form.window.caption = kCaptionPrefix + m.currentPlayer.playerName.value_or("");
  ShowCredit(m);
  m.state.linesPlayed = 20;
  // A stored speed of 0 or below is raised to 1.
  if (m.currentPlayer.reelSpeed < 1) m.currentPlayer.reelSpeed = 1;
  playSound(m, Sound::sndChimeA);
  PlaceWindow(m.form.window, 0, 0);
  m.form.focus = FocusTarget::Play1;
  m.platform.Redraw();
  return true;
}

}  // namespace zibor
