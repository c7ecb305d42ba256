// The game's command line: what it takes, what it refuses.

#include "game/command_line.h"

#include <gtest/gtest.h>

namespace zibor {
namespace {

// One row of the table: the words given to ParseCommandLine and the fields it must set; an empty
// error means the words were accepted.
struct Case {
  std::vector<std::string> words;
  bool help, version;
  // The expected folder for --slots stays nullopt when the option is absent or its value is empty,
  // whether given as a next word or after "=".
  std::optional<std::string> slots;
  std::string error;
};

TEST(CommandLineTest, WordsAndWhatTheyAsk) {
  // As the last row shows, a folder already read is kept even when a later word is refused with an
  // error.
  const Case cases[] = {
      {{}, false, false, std::nullopt, ""},
      {{"--help"}, true, false, std::nullopt, ""},
      {{"-h"}, true, false, std::nullopt, ""},
      {{"--version"}, false, true, std::nullopt, ""},
      {{"-v"}, false, true, std::nullopt, ""},
      {{"--slots", "/tmp/z"}, false, false, "/tmp/z", ""},
      {{"--slots=saves"}, false, false, "saves", ""},
      {{"--slots"}, false, false, std::nullopt, "--slots needs a folder"},
      {{"--slots", ""}, false, false, std::nullopt, "--slots needs a folder"},
      {{"--slots="}, false, false, std::nullopt, "--slots needs a folder"},
      {{"--fullscreen"}, false, false, std::nullopt, "unknown option '--fullscreen'"},
      {{"--slots", "a", "extra"}, false, false, "a", "unknown option 'extra'"},
  };
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.words);
    // Each failure is labelled by the first word, or "(none)" for the empty row, so a failing
    // expectation names its case.
    const std::string said = c.words.empty() ? "(none)" : c.words.front();
    EXPECT_EQ(got.help, c.help) << said;
    EXPECT_EQ(got.version, c.version) << said;
    EXPECT_EQ(got.slotFolder, c.slots) << said;
    EXPECT_EQ(got.error, c.error) << said;
  }
}

TEST(CommandLineTest, VersionNamesTheGameAndItsRelease) {
  // The version line ends with a newline and takes its release from ZIBOR_VERSION, which must not
  // be empty.
  EXPECT_EQ(VersionText(), std::string("zibor (Slot Zibor) ") + ZIBOR_VERSION + "\n");
  EXPECT_NE(std::string(ZIBOR_VERSION), "");
}

TEST(CommandLineTest, HelpTellsWherePlayersLive) {
  const std::string help = HelpText();
  EXPECT_NE(help.find("--slots FOLDER"), std::string::npos);
  EXPECT_NE(help.find("$XDG_DATA_HOME/slot-zibor"), std::string::npos);
  EXPECT_NE(help.find("~/.local/share/slot-zibor"), std::string::npos);
}

TEST(CommandLineTest, X11UnlessThePlayerChoseAPlatform) {
  // An empty platform name counts as no choice: both fall back to "xcb".
  EXPECT_EQ(QtPlatformToUse(std::nullopt), "xcb");
  EXPECT_EQ(QtPlatformToUse(std::string()), "xcb");
  EXPECT_EQ(QtPlatformToUse(std::string("wayland")), "wayland");
  EXPECT_EQ(QtPlatformToUse(std::string("offscreen")), "offscreen");
}

}  // namespace
}  // namespace zibor
