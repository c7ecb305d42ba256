/*
 * Turns the argument words into a CommandLine, stopping at the first word it cannot use, and
 * supplies the help text, the version text and the Qt platform name the game asks for. Parsing
 * only fills fields: acting on help, version or an error is left to the caller.
 */
#include "game/command_line.h"

#ifndef ZIBOR_VERSION
#error "ZIBOR_VERSION is set by the build"
#endif

namespace zibor {

// Words are read left to right. Help and version only set flags and the scan goes on, so "--help
// --bogus" still ends with an error. A later --slots replaces an earlier one. On an error the
// fields set so far are kept.
CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine line;
  const std::string slotsEq = "--slots=";
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--help" || word == "-h") {
      line.help = true;
    } else if (word == "--version" || word == "-v") {
      line.version = true;
    } else if (word == "--slots") {
      // The following word is taken as the folder whatever it looks like, so "--slots --help"
      // names a folder called "--help". Only a missing or empty following word is refused.
      if (i + 1 >= words.size() || words[i + 1].empty()) {
        line.error = "--slots needs a folder";
        return line;
      }
      line.slotFolder = words[++i];
    } else if (word.rfind(slotsEq, 0) == 0) {
      if (word.size() == slotsEq.size()) {
        line.error = "--slots needs a folder";
        return line;
      }
      line.slotFolder = word.substr(slotsEq.size());
    } else {
      line.error = "unknown option '" + word + "'";
      return line;
    }
  }
  return line;
}

std::string HelpText() {
  return "Usage: zibor [--slots FOLDER]\n"
         "       zibor --help | --version\n"
         "\n"
         "Slot Zibor: a video slot machine with five reels, twenty paylines, free spins\n"
         "and a red/black gamble, for up to six players.\n"
         "\n"
         "Options:\n"
         "  --slots FOLDER  keep the player slots in FOLDER (created when missing)\n"
         "  -h, --help      print this help and end\n"
         "  -v, --version   print the version and end\n"
         "\n"
         "Where players live: the six slot files zibor1.dat .. zibor6.dat are kept in\n"
         "the folder the game is started in. Started in the home folder (as the menu\n"
         "entry does) where no zibor1.dat is, they are kept in\n"
         "$XDG_DATA_HOME/slot-zibor (by default ~/.local/share/slot-zibor) instead.\n"
         "--slots names another folder.\n"
         "\n"
         "The game needs an X display; on a Wayland desktop it runs through XWayland\n"
         "unless QT_QPA_PLATFORM says otherwise. It switches the display to 800 x 600\n"
         "while it runs, where the display allows it, and puts the mode back at the end.\n";
}

std::string VersionText() { return std::string("zibor (Slot Zibor) ") + ZIBOR_VERSION + "\n"; }

// A QT_QPA_PLATFORM value that is set and not empty is kept as given; an unset or empty one gives
// "xcb".
std::string QtPlatformToUse(const std::optional<std::string>& playerSetting) {
  if (playerSetting && !playerSetting->empty()) return *playerSetting;
  return "xcb";
}

}  // namespace zibor
