#pragma once
// Everything the player can do on the main window, as the front-end reports it:
// clicks of the named buttons, the menu commands and the close request.

namespace zibor {

struct Machine;

enum class MainCommand {
  Payline1, Payline2, Payline3, Payline4, Payline5,
  Play1, Play2, Play3, Play4, Play5, Play6,
  COINSIN,
  doublebutton,
  takewin,
  betred,
  betblack,
  cancelbet,
  mnuabout,
  mnuzerocredit,
  mnuptble,
  mnuplayer,
  mnuquickcredit,
  mnuexit,
  CloseRequest,
};

// Runs the handler of a command. A disabled or hidden control never reaches here:
// the front-end only reports clicks on controls the form model shows enabled.
void OnMainCommand(Machine& m, MainCommand command);

// The key-press handler while key preview is on; it may change the character.
void OnMainKeyPress(Machine& m, int& keyAscii);

}  // namespace zibor
