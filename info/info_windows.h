#pragma once
// The paytable and about windows: opened from the main window's menu, which
// stays disabled while one of them is open. Neither changes any game state.

namespace zibor {

struct Machine;
struct WindowControl;
enum class WindowState;

// Click of mnuptble and mnuabout; both do nothing while free spins exist.
void PaytableCommand(Machine& m);
void AboutCommand(Machine& m);

enum class InfoCommand {
  btnunloadpays,
  PaytableCloseRequest,
  cmdOK,  // also Enter and Esc: the default and the cancel button
  AboutCloseRequest,
  cmdSysInfo,
};
void OnInfoCommand(Machine& m, InfoCommand command);

// There is no system information tool to start on this system: the message says so.
void StartSysInfo(Machine& m);

// Takes `window` to the screen's top-left corner when the reference window is
// in its normal state, and leaves it where it is otherwise.
void PlaceAtCorner(WindowControl& window, WindowState reference);

}  // namespace zibor
