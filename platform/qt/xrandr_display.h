#pragma once
// Display modes on X11 through RandR 1.2: the modes of the output the desktop is
// shown on, and a change of its mode. A width and height of 0 x 0 ask for the
// mode the output showed before the game first changed it. A size the output
// cannot show changes nothing. Without an X server or without RandR 1.2 the
// calls do nothing and report no mode.
//
// From the first change until the player's mode is back, a watchdog process
// holds that mode and restores it should the game end without restoring.

#include <memory>
#include <string>

#include "platform/display_mode.h"
#include "platform/qt/display_watchdog.h"

namespace zibor {

class XrandrDisplay {
 public:
  // Opens its own connection to `displayName` ($DISPLAY when empty).
  explicit XrandrDisplay(const std::string& displayName = {},
                         std::string watchdogProgram = WatchdogProgram());
  // Puts the player's mode back if the game's mode is still shown.
  ~XrandrDisplay();
  XrandrDisplay(const XrandrDisplay&) = delete;
  XrandrDisplay& operator=(const XrandrDisplay&) = delete;

  // Mode `index` of the output in use; false (and `mode` untouched) when there is
  // none. A walk through the modes starts at index 0: the output and its modes
  // are read from the server then, and the rest of the walk reads that list
  // instead of asking the server again for every mode.
  bool EnumDisplaySettings(int index, DisplayModeRecord& mode);
  // Switches the output in use to dmPelsWidth x dmPelsHeight, or back with 0 x 0.
  void ChangeDisplaySettings(const DisplayModeRecord& mode);

  // Whether an X server with RandR 1.2 is there.
  bool Available() const { return display_ != nullptr; }
  // The watchdog's process while the game's mode is shown, else 0.
  int WatchdogPid() const { return watchdog_.Pid(); }

 private:
  struct Connection;
  struct PlayersMode;
  struct ModeWalk;

  void SwitchTo(unsigned width, unsigned height);
  void RestorePlayersMode();

  std::unique_ptr<Connection> display_;
  std::unique_ptr<PlayersMode> saved_;
  std::unique_ptr<ModeWalk> walk_;  // the modes read at the start of the last walk
  std::string watchdogProgram_;
  DisplayWatchdog watchdog_;
};

}  // namespace zibor
