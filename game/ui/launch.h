#pragma once
// What the game settles before Qt starts: the command line, the window system,
// whether there is a display to play on, and the folder of the player slots.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace zibor {

// A connection to the X display, opened to see that the display is there and kept
// until Qt has made its own: an X server with no client at all is slow to take a
// new one (about 20 ms on Xvfb), so letting go first would make Qt wait.
struct XcbDisconnect {
  void operator()(xcb_connection_t* connection) const;
};
using DisplayHold = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

struct Launch {
  std::optional<int> exitNow;           // end at once with this code (help, version, a refusal)
  std::filesystem::path slotFolder;     // where the player slots live, made when it was missing
  std::string slotFolderProblem;        // the slots' folder could not be made
  DisplayHold display;                  // release once Qt holds its own connection
};

// Prints what the player asked for (--help, --version) or one line saying why
// the game cannot start; then makes the slots' folder when it is new. Touches no
// file before the display is known to be there.
Launch PrepareLaunch(int argc, char** argv);

}  // namespace zibor
