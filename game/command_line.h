#pragma once
// What the game takes on its command line: --help, --version and the folder of
// the player slots. Anything else is refused with a hint, before any window or
// file is touched.

#include <optional>
#include <string>
#include <vector>

namespace zibor {

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> slotFolder;  // --slots DIR
  std::string error;                      // set when the words make no sense
};

// `words` are the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

// The texts printed on standard output for --help and --version.
std::string HelpText();
std::string VersionText();

// The window system the game asks Qt for. The game places its windows, reads
// Xft.dpi and switches display modes through X11, so on a Wayland desktop it runs
// through XWayland; a platform the player set in QT_QPA_PLATFORM is kept.
std::string QtPlatformToUse(const std::optional<std::string>& playerSetting);

}  // namespace zibor
