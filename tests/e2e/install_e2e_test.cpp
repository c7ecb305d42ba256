// The game as a player gets it: installed into a prefix of its own, with its
// menu entry, AppStream entry, icons and manual page, and started the way the
// menu starts it, from a home folder.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/dummy_xorg.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zibor::testing::DummyXorg;
using zibor::testing::QueryShownMode;
using zibor::testing::ReadBytes;
using zibor::testing::Shown;
using zibor::testing::TempDir;

// Reverse-domain id that every installed desktop file, AppStream file and icon is named after, so
// each path below is built from it.
constexpr const char* kAppId = "example.slot_zibor.Zibor";

// Width and height from a PNG's header.
std::array<unsigned, 2> PngSize(const fs::path& file) {
  // Any file shorter than the PNG header, or without "PNG" at bytes 1 to 3, gives {0, 0}, which
  // matches no expected icon size, so a missing or broken icon fails its check.
  const auto bytes = ReadBytes(file);
  if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return {0, 0};
  auto word = [&](std::size_t at) {
    // The IHDR chunk holds width at byte 16 and height at byte 20 as big-endian 32-bit words:
    // bytes 00 00 01 00 read as 256.
    return (unsigned(bytes[at]) << 24) | (unsigned(bytes[at + 1]) << 16) | (unsigned(bytes[at + 2]) << 8) |
           unsigned(bytes[at + 3]);
  };
  return {word(16), word(20)};
}

// The programs a process started that still run, by the file they run.
std::vector<fs::path> ChildPrograms(pid_t pid) {
  std::vector<fs::path> programs;
  // The kernel's children file lists, separated by blanks, the processes started by the main
  // thread of `pid`.
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  for (pid_t child = 0; children >> child;) {
    std::error_code error;
    // A child that has already ended has no exe link left; the error is swallowed and that child
    // is skipped.
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(child) + "/exe", error);
    if (!error) programs.push_back(exe);
  }
  return programs;
}

// The command of a menu entry (its Exec key).
std::string MenuCommand(const fs::path& entry) {
  std::ifstream in(entry);
  // Returns the value of the first line starting with "Exec=", and an empty string when the entry
  // has none.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Exec=", 0) == 0) return line.substr(5);
  return {};
}

class InstallE2eTest : public ::testing::Test {
 protected:
  // The install runs once for the whole suite; both objects are heap-held so they outlive each
  // test and are freed in TearDownTestSuite.
  static void SetUpTestSuite() {
    prefix_ = new TempDir;
    install_ = new ProgramRun(
        RunProgram({"cmake", "--install", ZIBOR_BUILD_DIR, "--prefix", prefix_->path().string()}, "/", {}, 120s));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete prefix_;
  }
  void SetUp() override {
    // A failed install is reported in every test, with cmake's output, rather than letting tests
    // look for files that were never laid out.
    ASSERT_TRUE(install_->exited && install_->exitCode == 0) << install_->out << install_->err;
  }
  static fs::path Installed(const std::string& relative) { return prefix_->path() / relative; }

  static TempDir* prefix_;
  static ProgramRun* install_;
};
TempDir* InstallE2eTest::prefix_ = nullptr;
ProgramRun* InstallE2eTest::install_ = nullptr;

TEST_F(InstallE2eTest, LaysOutTheGameUnderThePrefix) {
  const std::string files[] = {
      "bin/zibor",
      "libexec/slot-zibor/zibor-display-watchdog",
      std::string("share/applications/") + kAppId + ".desktop",
      std::string("share/metainfo/") + kAppId + ".metainfo.xml",
      std::string("share/icons/hicolor/scalable/apps/") + kAppId + ".svg",
      "share/man/man6/zibor.6.gz",
      "share/doc/slot-zibor/copyright",
  };
  // Each name is reported on its own, so one missing file does not hide the rest.
  for (const auto& file : files) EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
  for (unsigned size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
    const auto png = Installed("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                               "/apps/" + kAppId + ".png");
    // Every raster icon must be square at exactly its folder's size.
    EXPECT_EQ(PngSize(png), (std::array<unsigned, 2>{size, size})) << png;
  }
  const auto svg = ReadBytes(Installed(std::string("share/icons/hicolor/scalable/apps/") + kAppId + ".svg"));
  EXPECT_NE(std::string(svg.begin(), svg.end()).find("<svg"), std::string::npos);
}

TEST_F(InstallE2eTest, TheMenuEntryAndTheAppStreamEntryAreValid) {
  const ProgramRun desktop = RunProgram(
      {"desktop-file-validate", Installed(std::string("share/applications/") + kAppId + ".desktop").string()}, "/");
  EXPECT_TRUE(desktop.exited && desktop.exitCode == 0) << desktop.out << desktop.err;
  // Any output at all, even a hint, counts as a failure, not only a non-zero exit.
  EXPECT_EQ(desktop.out + desktop.err, "");
  const ProgramRun metainfo = RunProgram(
      {"appstreamcli", "validate", "--no-net", "--no-color",
       Installed(std::string("share/metainfo/") + kAppId + ".metainfo.xml").string()},
      "/");
  EXPECT_TRUE(metainfo.exited && metainfo.exitCode == 0) << metainfo.out << metainfo.err;
  const std::string said = metainfo.out + metainfo.err;
  // appstreamcli marks errors with "E: " and warnings with "W: "; neither may appear.
  EXPECT_EQ(said.find("E: "), std::string::npos) << said;
  EXPECT_EQ(said.find("W: "), std::string::npos) << said;
}

TEST_F(InstallE2eTest, TheManualPageReads) {
  // MANPAGER=cat sends the formatted page to standard output, and the fixed width and locale keep
  // the text stable to search.
  const ProgramRun man = RunProgram({"man", "-l", Installed("share/man/man6/zibor.6.gz").string()}, "/",
                                    {{"MANPAGER=cat", "MANWIDTH=80", "LC_ALL=C.UTF-8"}, {}});
  ASSERT_TRUE(man.exited && man.exitCode == 0) << man.err;
  EXPECT_NE(man.out.find("--slots"), std::string::npos);
  EXPECT_NE(man.out.find("slot-zibor"), std::string::npos);
}

TEST_F(InstallE2eTest, StartedFromAHomeFolderThePlayersLiveUnderLocalShare) {
  DummyXorg x;
  ASSERT_TRUE(x.Running()) << x.Failure();
  // The display starts at 1024 x 768, so the switch to 800 x 600 checked below is the game's own
  // doing.
  ASSERT_EQ(QueryShownMode(x.Name()).value_or(zibor::testing::ShownMode{}), Shown(1024, 768));
  TempDir home;
  // As the menu entry starts it: its command, by its full path, in the home
  // folder, with a PATH that does not hold the prefix (root's session's).
  const std::string command = MenuCommand(Installed(std::string("share/applications/") + kAppId + ".desktop"));
  ASSERT_EQ(command, Installed("bin/zibor").string());
  // The empty XDG_DATA_HOME falls back to HOME/.local/share, and the PATH leaves out the prefix,
  // so only the absolute Exec path can start the game.
  ChildProcess game({command}, home.path(),
                    {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "HOME=" + home.path().string(),
                     "DISPLAY=" + x.Name(), "XDG_RUNTIME_DIR=" + home.path().string(), "XDG_DATA_HOME=",
                     "QT_QPA_PLATFORM=", "PULSE_SERVER=unix:/nonexistent"});
  XConnection conn(x.Name());
  ASSERT_TRUE(conn.Open());
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window) << "the installed game did not start";

  const fs::path slots = home.path() / ".local/share/slot-zibor";
  // The slot file already exists, empty, while the game runs; fs::file_size throws if it is
  // missing, which also fails the test.
  EXPECT_EQ(fs::file_size(slots / "zibor1.dat"), 0u);
  for (const auto& entry : fs::directory_iterator(home.path())) {
    const std::string name = entry.path().filename().string();
    // Only .local and directories or sockets may sit in the home folder, and nothing named zibor*.
    EXPECT_TRUE(name == ".local" || entry.is_directory() || entry.is_socket()) << name << " left in the home folder";
    EXPECT_NE(name.rfind("zibor", 0), 0u) << name << " left in the home folder";
  }
  // The display went to 800 x 600 and the installed watchdog keeps the player's mode.
  EXPECT_EQ(QueryShownMode(x.Name()).value_or(zibor::testing::ShownMode{}), Shown(800, 600));
  // Exactly one program started by the game is still running, and it is the watchdog from the
  // prefix, not one from the system.
  EXPECT_EQ(ChildPrograms(game.Pid()),
            std::vector<fs::path>{Installed("libexec/slot-zibor/zibor-display-watchdog")});

  conn.RequestClose(window->window);
  const auto status = game.WaitForExit(10s);
  ASSERT_TRUE(status) << "the game did not end on its close box";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  // 40 bytes is the size of one encoded record, written on a clean close.
  EXPECT_EQ(fs::file_size(slots / "zibor1.dat"), 40u) << "the player was saved where it lives";
  // After the game ends, the display is back at its starting mode.
  EXPECT_EQ(QueryShownMode(x.Name()).value_or(zibor::testing::ShownMode{}), Shown(1024, 768));
}

}  // namespace
}  // namespace zibor::e2e
