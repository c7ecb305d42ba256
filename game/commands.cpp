#include "game/commands.h"

#include "gamble/gamble.h"
#include "gamble/series_collection.h"
#include "game/exit.h"
#include "game/machine.h"
#include "game/menu_commands.h"
#include "info/info_windows.h"

namespace zibor {

void OnMainCommand(Machine& m, MainCommand command) {
  switch (command) {
    case MainCommand::mnuexit:
    case MainCommand::CloseRequest:
      ExitGame(m);
      break;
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
    default:
      // The remaining commands arrive with the bets, the gamble and the menus.
      break;
  }
  m.platform.Redraw();
}

}  // namespace zibor
