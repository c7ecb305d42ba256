/*
 * Routes the options window's front-end events to their handlers. OnOptionsCommand drops any event
 * while the window is hidden. Dispatch checks each button group's index against that group's
 * range. A redraw follows every event the window takes. Edits to the name box only store its text,
 * while key presses go through Player1KeyPress.
 */
#include "players/options_commands.h"

#include "machine/machine.h"
#include "machine/option_group.h"
#include "players/options_window.h"
#include "players/preferences.h"

namespace zibor {
namespace {

void Dispatch(Machine& m, OptionsCommand command, int index) {
  OptionsForm& f = m.frmziboroptions;
  // A negative index becomes 0 instead of wrapping to a huge size_t. Each case still checks the
  // original index, so -1 is refused in every group.
  const auto at = static_cast<std::size_t>(index < 0 ? 0 : index);
  switch (command) {
    case OptionsCommand::machine:
      if (index >= 1 && index <= 6) ClickOption(f.machine, at, [&] { MachineClick(m, index); });
      return;
    case OptionsCommand::wincounter:
      if (index >= 1 && index <= 2) ClickOption(f.wincounter, at, [&] { WincounterClick(m, index); });
      return;
    case OptionsCommand::setspeed:
      if (index >= 0 && index <= 4) ClickOption(f.setspeed, at, [&] { SetspeedClick(m, index); });
      return;
    case OptionsCommand::SSOption:
      if (index >= 1 && index <= 2) ClickOption(f.SSOption, at, [&] { SSOptionClick(m, index); });
      return;
    case OptionsCommand::btnokplayer:
      BtnokplayerClick(m);
      return;
    case OptionsCommand::CloseBox:
      OptionsCloseBox(m);
      return;
  }
}

}  // namespace

void OnOptionsCommand(Machine& m, OptionsCommand command, int index) {
  // A window that is not shown takes no clicks.
  if (!m.frmziboroptions.window.visible) return;
  Dispatch(m, command, index);
  // The redraw runs even when the range check refused the click.
  m.platform.Redraw();
}

void OnPlayer1Edited(Machine& m, std::string text) { m.frmziboroptions.player1.text = std::move(text); }

void OnPlayer1KeyPress(Machine& m, int& keyAscii) {
  if (!m.frmziboroptions.window.visible) return;
  Player1KeyPress(m, keyAscii);
  m.platform.Redraw();
}

}  // namespace zibor
