// The real program's command line: help and version, a refused option, and a
// start with no display to play on, which must say so in one line and leave
// every file alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using zibor::testing::TempDir;

// A display number no X server listens on.
std::string DeadDisplay() {
  for (int n = 400;; ++n) {
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
  }
}

TEST(CommandLineE2eTest, VersionAndHelpPrintAndEnd) {
  TempDir dir;
  const RunEnvironment noDisplay{{}, {"DISPLAY", "WAYLAND_DISPLAY"}};
  const ProgramRun version = RunProgram({ZIBOR_EXECUTABLE, "--version"}, dir.path(), noDisplay);
  ASSERT_TRUE(version.exited);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("zibor (Slot Zibor) ") + ZIBOR_VERSION + "\n");
  EXPECT_EQ(version.err, "");

  const ProgramRun help = RunProgram({ZIBOR_EXECUTABLE, "--help"}, dir.path(), noDisplay);
  ASSERT_TRUE(help.exited);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: zibor", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("~/.local/share/slot-zibor"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CommandLineE2eTest, AnUnknownOptionIsRefusedInOneLine) {
  TempDir dir;
  const ProgramRun run = RunProgram({ZIBOR_EXECUTABLE, "--fullscreen"}, dir.path());
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "zibor: unknown option '--fullscreen' (try zibor --help)\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

struct NoDisplayCase {
  const char* name;
  RunEnvironment environment;
  std::string line;
};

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
  for (const NoDisplayCase& c : cases) {
    // Started as the menu starts it: in a home folder with no slot files yet.
    TempDir home;
    RunEnvironment environment = c.environment;
    environment.set.push_back("HOME=" + home.path().string());
    environment.unset.push_back("XDG_DATA_HOME");
    const ProgramRun run = RunProgram({ZIBOR_EXECUTABLE}, home.path(), environment);
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_TRUE(run.exited) << c.name << ": ended by a signal, not by exit";
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_EQ(Lines(run.err), std::vector<std::string>{c.line}) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << c.name << ": a file was touched";
  }
}

}  // namespace
}  // namespace zibor::e2e
