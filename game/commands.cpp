/*
 * Routes each main-window command to its handler. The two ending commands go straight to
 * RequestEnding. Every other command runs inside RunHandler, so an ending asked for meanwhile
 * waits until that handler returns. The window is redrawn after every command, even one that was
 * ignored.
 */
#include "game/commands.h"

#include "gamble/gamble.h"
#include "gamble/series_collection.h"
#include "game/bets.h"
#include "game/ending.h"
#include "game/exit.h"
#include "game/menu_commands.h"
#include "info/info_windows.h"
#include "machine/machine.h"

namespace zibor {

namespace {

void Dispatch(Machine& m, MainCommand command) {
  switch (command) {
    case MainCommand::mnuexit:
    case MainCommand::CloseRequest:
      break;  // never dispatched: see OnMainCommand
    case MainCommand::doublebutton:
      DoublebuttonClick(m);
      break;
    case MainCommand::betred:
      BetredClick(m);
      break;
    case MainCommand::betblack:
      BetblackClick(m);
      break;
    case MainCommand::cancelbet:
      CancelbetClick(m);
      break;
    case MainCommand::takewin:
      TakewinClick(m);
      break;
    case MainCommand::mnuquickcredit:
      QuickCredit(m);
      break;
    case MainCommand::mnuzerocredit:
      ZeroCredit(m);
      break;
    case MainCommand::mnuplayer:
      OptionsCommand(m);
      break;
    case MainCommand::mnuptble:
      PaytableCommand(m);
      break;
    case MainCommand::mnuabout:
      AboutCommand(m);
      break;
    case MainCommand::Payline1:
    case MainCommand::Payline2:
    case MainCommand::Payline3:
    case MainCommand::Payline4:
    case MainCommand::Payline5:
      // The button number comes from the enum order: Payline3 gives 2 - 0 + 1 = 3. Reordering
      // MainCommand would send clicks to the wrong line count.
      PaylineClick(m, static_cast<int>(command) - static_cast<int>(MainCommand::Payline1) + 1);
      break;
    case MainCommand::Play1:
    case MainCommand::Play2:
    case MainCommand::Play3:
    case MainCommand::Play4:
    case MainCommand::Play5:
    case MainCommand::Play6:
      // Play1 is the sixth enumerator, so Play6 gives 10 - 5 + 1 = 6.
      PlayClick(m, static_cast<int>(command) - static_cast<int>(MainCommand::Play1) + 1);
      break;
    case MainCommand::COINSIN:
      COINSINClick(m);
      break;
  }
}

}  // namespace

void OnMainCommand(Machine& m, MainCommand command) {
  // The ending commands skip the m.ending check, so the close box still works once ending has
  // begun; RequestEnding ignores the repeat itself.
  if (command == MainCommand::mnuexit || command == MainCommand::CloseRequest) {
    RequestEnding(m);
  } else if (!m.ending) {
    // Once the game is ending no new command starts.
    RunHandler(m, [&] { Dispatch(m, command); });
  }
  m.platform.Redraw();
}

}  // namespace zibor
