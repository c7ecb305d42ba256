// The real program's command line: help and version, a refused option, and a
// start with no display to play on, which must say so in one line and leave
// every file alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::TempDir;
using zibor::testing::WriteBytes;

// A display number no X server listens on.
std::string DeadDisplay() {
  // Tries display numbers upward from 400 and returns the first with no socket file under
  // /tmp/.X11-unix: if X400 exists and X401 does not, the result is ":401". The loop has no upper
  // bound and ends only on a free number.
  for (int n = 400;; ++n) {
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
  }
}

// DISPLAY and WAYLAND_DISPLAY are removed, so both options must answer without any display at all.
TEST(CommandLineE2eTest, VersionAndHelpPrintAndEnd) {
  TempDir dir;
  const RunEnvironment noDisplay{{}, {"DISPLAY", "WAYLAND_DISPLAY"}};
  const ProgramRun version = RunProgram({ZIBOR_EXECUTABLE, "--version"}, dir.path(), noDisplay);
  ASSERT_TRUE(version.exited);
  EXPECT_EQ(version.exitCode, 0);
  // The version line is matched whole: program name, the product in parentheses, the build's
  // ZIBOR_VERSION and one newline, with nothing on the standard error.
  EXPECT_EQ(version.out, std::string("zibor (Slot Zibor) ") + ZIBOR_VERSION + "\n");
  EXPECT_EQ(version.err, "");

  const ProgramRun help = RunProgram({ZIBOR_EXECUTABLE, "--help"}, dir.path(), noDisplay);
  ASSERT_TRUE(help.exited);
  EXPECT_EQ(help.exitCode, 0);
  // rfind with position 0 only looks at the start, so this holds exactly when the help text begins
  // with "Usage: zibor".
  EXPECT_EQ(help.out.rfind("Usage: zibor", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("~/.local/share/slot-zibor"), std::string::npos);
  // Checked once after both runs: neither the version nor the help run created anything in its
  // working folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CommandLineE2eTest, AnUnknownOptionIsRefusedInOneLine) {
  TempDir dir;
  const ProgramRun run = RunProgram({ZIBOR_EXECUTABLE, "--fullscreen"}, dir.path());
  ASSERT_TRUE(run.exited);
  // A refused option ends with code 2, apart from the code 1 of a missing display below.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "zibor: unknown option '--fullscreen' (try zibor --help)\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// One start without a usable display: a label for failure messages, the environment changes to
// apply, and the single standard-error line it must print.
struct NoDisplayCase {
  const char* name;
  RunEnvironment environment;
  std::string line;
};

// The Wayland case sets WAYLAND_DISPLAY yet expects the "DISPLAY is not set" line, so a Wayland
// session alone does not count as a display. The dead display's number appears in its own expected
// line.
TEST(CommandLineE2eTest, NoDisplayEndsWithOneLineAndTouchesNothing) {
  const std::string dead = DeadDisplay();
  const NoDisplayCase cases[] = {
      {"no DISPLAY at all", {{}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}},
       "zibor: no X display to play on (DISPLAY is not set)"},
      {"a Wayland desktop without XWayland", {{"WAYLAND_DISPLAY=wayland-77"}, {"DISPLAY", "QT_QPA_PLATFORM"}},
       "zibor: no X display to play on (DISPLAY is not set)"},
      {"a display nobody serves", {{"DISPLAY=" + dead}, {"QT_QPA_PLATFORM"}},
       "zibor: cannot open the X display '" + dead + "'"},
  };
  // Each case gets a fresh empty home, so the emptiness check at the end covers that case alone.
  for (const NoDisplayCase& c : cases) {
    // Started as the menu starts it: in a home folder with no slot files yet.
    TempDir home;
    RunEnvironment environment = c.environment;
    environment.set.push_back("HOME=" + home.path().string());
    // With HOME set to the temporary folder and XDG_DATA_HOME removed, any default data folder
    // would fall inside that home, where the final check would see it.
    environment.unset.push_back("XDG_DATA_HOME");
    const ProgramRun run = RunProgram({ZIBOR_EXECUTABLE}, home.path(), environment);
    // ended only says the process finished; exited then tells a normal exit from a death by
    // signal.
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_TRUE(run.exited) << c.name << ": ended by a signal, not by exit";
    EXPECT_EQ(run.exitCode, 1) << c.name;
    // The standard error must split into exactly one line, equal to the case's expected text.
    EXPECT_EQ(Lines(run.err), std::vector<std::string>{c.line}) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << c.name << ": a file was touched";
  }
}

// The relative --slots path is resolved against the working folder: the slot file appears under
// saves/zibor and not in the folder itself.
TEST(CommandLineE2eTest, SlotsNamesTheFolderOfThePlayersAndMakesIt) {
  Xvfb x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  TempDir dir;
  ChildProcess game({ZIBOR_EXECUTABLE, "--slots", "saves/zibor"}, dir.path(),
                    {"DISPLAY=" + x.Display(), "XDG_RUNTIME_DIR=" + dir.path().string(),
                     "PULSE_SERVER=unix:/nonexistent"});
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window) << "the main window never appeared";
  // While the game runs, the slot file already exists and is empty; file_size throws if it is
  // missing.
  EXPECT_EQ(std::filesystem::file_size(dir / "saves/zibor/zibor1.dat"), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir / "zibor1.dat"));
  conn.RequestClose(window->window);
  ASSERT_TRUE(game.WaitForExit(10s));
  // The close writes the player record, 40 bytes.
  EXPECT_EQ(std::filesystem::file_size(dir / "saves/zibor/zibor1.dat"), 40u);
}

TEST(CommandLineE2eTest, AFolderThatCannotBeMadeIsToldToThePlayer) {
  Xvfb x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  // The data home is a file: the players' folder cannot be made under it.
  TempDir home;
  // XDG_DATA_HOME names this one-byte file, so slot-zibor cannot be created beneath it.
  WriteBytes(home / "data", {'x'});
  const std::string folder = (home / "data/slot-zibor").string();
  TempDir logs;
  const auto err = logs / "stderr";
  // The shell runs the game as $0 and, through exec, turns into it, so the child's process id and
  // exit status are the game's while its standard error goes to the file named in
  // ZIBOR_TEST_STDERR.
  ChildProcess game({"sh", "-c", "exec \"$0\" 2>\"$ZIBOR_TEST_STDERR\"", ZIBOR_EXECUTABLE}, home.path(),
                    {"ZIBOR_TEST_STDERR=" + err.string(), "DISPLAY=" + x.Display(), "HOME=" + home.path().string(),
                     "XDG_DATA_HOME=" + (home / "data").string(), "XDG_RUNTIME_DIR=" + home.path().string(),
                     "PULSE_SERVER=unix:/nonexistent"});
  XConnection conn(x.Display());
  ASSERT_TRUE(conn.Open());
  const auto box = conn.WaitForWindow("SLOT_ZIBOR", 20s);
  ASSERT_TRUE(box) << "no message for the player";
  // A short 200 ms look: the main window must not appear while the message box stands.
  EXPECT_FALSE(conn.WaitForWindow("Current Player", 200ms)) << "the game must not start";
  conn.RequestClose(box->window);
  const auto status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game did not end with the message";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
  const auto said = zibor::testing::ReadBytes(err);
  const auto lines = Lines(std::string(said.begin(), said.end()));
  ASSERT_EQ(lines.size(), 1u);
  // The single line starts with the folder that could not be made, then ": " and a reason, which
  // is not checked.
  EXPECT_EQ(lines[0].rfind("zibor: The players cannot be kept in " + folder + ": ", 0), 0u) << lines[0];
  EXPECT_EQ(zibor::testing::ReadBytes(home / "data"), std::vector<std::uint8_t>{'x'}) << "the file stays as it was";
}

}  // namespace
}  // namespace zibor::e2e
