#pragma once
// What the game settles before Qt starts: the command line, the window system,
// whether there is a display to play on, and the folder of the player slots.

#include <filesystem>
#include <optional>
#include <string>

namespace zibor {

struct Launch {
  std::optional<int> exitNow;           // end at once with this code (help, version, a refusal)
  std::filesystem::path slotFolder;     // where the player slots live, made when it was missing
  std::string slotFolderProblem;        // the slots' folder could not be made
};

// Prints what the player asked for (--help, --version) or one line saying why
// the game cannot start; then makes the slots' folder when it is new. Touches no
// file before the display is known to be there.
Launch PrepareLaunch(int argc, char** argv);

}  // namespace zibor
