// The real game and its slot folder under a real X server: a second copy on the
// same folder (also one the player may not add a lock file to), a slot that is
// a link or a private file, a folder the player may not add files to, and a
// folder standing where a slot should be.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor::e2e {
namespace {

using namespace std::chrono_literals;
using zibor::testing::BobRecord;
using zibor::testing::ReadBytes;
using zibor::testing::TempDir;
using zibor::testing::WriteBytes;

constexpr const char* kMessageTitle = "SLOT_ZIBOR";
constexpr std::size_t kReelSpeedByte = 27;  // Bob's record: after the 3-letter name and five numbers

// Bob with reel speed 0: start-up makes it 1, so a record that reached the disk
// at exit can be told from the one put there by the test.
std::vector<std::uint8_t> BobWithoutSpeed() {
  auto bytes = BobRecord();
  bytes[kReelSpeedByte] = 0;
  return bytes;
}

std::vector<std::uint8_t> BobAfterAGame() {
  auto bytes = BobRecord();
  bytes[kReelSpeedByte] = 1;
  return bytes;
}

struct FileState {
  std::vector<std::uint8_t> bytes;
  unsigned mode = 0;
  ino_t inode = 0;
  std::int64_t modified = 0;
  bool operator==(const FileState&) const = default;
};

FileState StateOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {ReadBytes(path), static_cast<unsigned>(st.st_mode) & 07777u, st.st_ino,
          st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

// The real user id of a running process.
unsigned UserOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Uid:", 0) == 0) return static_cast<unsigned>(std::stoul(line.substr(4)));
  }
  return 0;
}

std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class SlotFilesE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    ASSERT_TRUE(conn.Open());
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(elsewhere.path().c_str(), 0755), 0);
    std::filesystem::create_directory(runtime);
  }

  // The game in the slot folder; `asNobody` drops root first, as an ordinary
  // user's game runs.
  ChildProcess StartGame(bool asNobody = false) {
    std::vector<std::string> argv = {ZIBOR_EXECUTABLE};
    if (asNobody) {
      if (::chown(runtime.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "cannot hand the runtime folder over";
      argv.insert(argv.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    return ChildProcess(argv, dir.path(),
                        {"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + runtime.string(),
                         "HOME=" + runtime.string(), "PULSE_SERVER=unix:/nonexistent"});
  }

  // Closes the main window with its close box and waits for the game to end.
  void CloseAndWait(ChildProcess& game) {
    const auto window = conn.WaitForWindow("Current Player", 20s);
    ASSERT_TRUE(window) << "the main window never appeared";
    conn.RequestClose(window->window);
    const auto status = game.WaitForExit(15s);
    ASSERT_TRUE(status) << "the game did not end on its close box";
    EXPECT_EQ(*status, 0);
  }

  TempDir dir;
  TempDir elsewhere;
  std::filesystem::path runtime = elsewhere / "runtime";
  // Open to every local user: one test runs the game as an ordinary user.
  Xvfb x{"800x600x24", "-ac"};
  XConnection conn{x.Display()};
};

TEST_F(SlotFilesE2eTest, ASecondCopyOnTheSameFolderRefusesAndTheFirstsSaveIsIntact) {
  WriteBytes(dir / "zibor1.dat", BobWithoutSpeed());
  ChildProcess first = StartGame();
  ASSERT_TRUE(conn.WaitForWindow("Current Player       Bob", 20s));
  const auto names = NamesIn(dir.path());
  const FileState slot = StateOf(dir / "zibor1.dat");

  ChildProcess second = StartGame();
  const auto box = conn.WaitForWindow(kMessageTitle, 20s);
  ASSERT_TRUE(box) << "the second copy told nothing";
  EXPECT_TRUE(second.Running()) << "it waits for the player to read the message";
  conn.RequestClose(box->window);
  const auto status = second.WaitForExit(10s);
  ASSERT_TRUE(status) << "the second copy must end after its message";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(NamesIn(dir.path()), names) << "the second copy created nothing";
  EXPECT_EQ(StateOf(dir / "zibor1.dat"), slot) << "the second copy touched the slot";
  EXPECT_TRUE(first.Running());

  CloseAndWait(first);
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat"), BobAfterAGame()) << "the first copy's save";
}

TEST_F(SlotFilesE2eTest, TheLockOfAKilledGameDoesNotBlockTheNextOne) {
  WriteBytes(dir / "zibor1.dat", BobWithoutSpeed());
  {
    ChildProcess killed = StartGame();
    ASSERT_TRUE(conn.WaitForWindow("Current Player       Bob", 20s));
    killed.Signal(SIGKILL);
    ASSERT_TRUE(killed.WaitForExit(10s));
  }
  ChildProcess next = StartGame();
  EXPECT_FALSE(conn.WaitForWindow(kMessageTitle, 3s)) << "a dead game's lock stood in the way";
  CloseAndWait(next);
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat"), BobAfterAGame());
}

TEST_F(SlotFilesE2eTest, ASaveKeepsTheLinkAndThePermissionsThePlayerMade) {
  const struct {
    const char* what;
    bool linked;
    unsigned mode;
  } cases[] = {
      {"private file", false, 0600},
      {"link to a shared file", true, 0644},
      {"link to a private file", true, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir / "zibor1.dat");
    std::filesystem::remove_all(elsewhere / "bob.dat");
    const std::filesystem::path file = c.linked ? elsewhere / "bob.dat" : dir / "zibor1.dat";
    WriteBytes(file, BobWithoutSpeed());
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    if (c.linked) std::filesystem::create_symlink(file, dir / "zibor1.dat");

    ChildProcess game = StartGame();
    ASSERT_TRUE(conn.WaitForWindow("Current Player       Bob", 20s)) << "the player was not read";
    CloseAndWait(game);
    EXPECT_EQ(std::filesystem::is_symlink(dir / "zibor1.dat"), c.linked);
    EXPECT_EQ(ReadBytes(file), BobAfterAGame());
    EXPECT_EQ(StateOf(file).mode, c.mode);
    for (const auto& name : NamesIn(elsewhere.path())) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }
}

TEST_F(SlotFilesE2eTest, AnOrdinaryUserInAReadOnlyFolderIsSavedInPlace) {
  // The folder belongs to root; the slot file is the player's to write.
  WriteBytes(dir / "zibor1.dat", BobWithoutSpeed());
  ASSERT_EQ(::chmod((dir / "zibor1.dat").c_str(), 0666), 0);
  const ino_t inode = StateOf(dir / "zibor1.dat").inode;
  const auto names = NamesIn(dir.path());

  ChildProcess game = StartGame(/*asNobody=*/true);
  ASSERT_TRUE(conn.WaitForWindow("Current Player       Bob", 20s)) << "the game did not start as nobody";
  EXPECT_EQ(UserOf(game.Pid()), 65534u) << "the game must run as an ordinary user";
  EXPECT_FALSE(conn.WaitForWindow(kMessageTitle, 1s)) << "nothing to tell at start-up";
  CloseAndWait(game);
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat"), BobAfterAGame()) << "the session was not saved";
  EXPECT_EQ(StateOf(dir / "zibor1.dat").inode, inode);
  EXPECT_EQ(NamesIn(dir.path()), names);
}

TEST_F(SlotFilesE2eTest, ASecondCopyRefusesAlsoWhereNoLockFileCanBeMade) {
  // The folder belongs to root and the player may not add files to it; the
  // slot file is the player's to write. Both copies run as that player.
  WriteBytes(dir / "zibor1.dat", BobWithoutSpeed());
  ASSERT_EQ(::chmod((dir / "zibor1.dat").c_str(), 0666), 0);
  const auto names = NamesIn(dir.path());
  ChildProcess first = StartGame(/*asNobody=*/true);
  ASSERT_TRUE(conn.WaitForWindow("Current Player       Bob", 20s)) << "the game did not start as nobody";
  ASSERT_EQ(UserOf(first.Pid()), 65534u) << "the game must run as an ordinary user";
  ASSERT_FALSE(std::filesystem::exists(dir / "zibor.lock")) << "root's folder took a file from nobody";
  const FileState slot = StateOf(dir / "zibor1.dat");

  ChildProcess second = StartGame(/*asNobody=*/true);
  const auto box = conn.WaitForWindow(kMessageTitle, 20s);
  ASSERT_TRUE(box) << "the second copy told nothing";
  EXPECT_TRUE(second.Running()) << "it waits for the player to read the message";
  conn.RequestClose(box->window);
  const auto status = second.WaitForExit(10s);
  ASSERT_TRUE(status) << "the second copy must end after its message";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(StateOf(dir / "zibor1.dat"), slot) << "the second copy touched the slot";
  EXPECT_TRUE(first.Running());

  CloseAndWait(first);
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat"), BobAfterAGame()) << "the first copy's save";
  EXPECT_EQ(NamesIn(dir.path()), names);
}

TEST_F(SlotFilesE2eTest, AFolderInPlaceOfTheSlotIsToldAtStartUpAndAtExit) {
  std::filesystem::create_directory(dir / "zibor1.dat");
  WriteBytes(dir / "zibor1.dat" / "notes.txt", {'h', 'i'});
  ChildProcess game = StartGame();

  const auto atStart = conn.WaitForWindow(kMessageTitle, 20s);
  ASSERT_TRUE(atStart) << "no message about the unreadable slot";
  conn.RequestClose(atStart->window);
  const auto window = conn.WaitForWindow("Current Player", 20s);
  ASSERT_TRUE(window);
  ASSERT_TRUE(WaitUntil(
      [&] {
        const auto box = conn.WaitForWindow(kMessageTitle, 0ms);
        return !box || box->window != atStart->window;
      },
      10s));
  conn.RequestClose(window->window);

  const auto atExit = conn.WaitForWindow(kMessageTitle, 20s);
  ASSERT_TRUE(atExit) << "no message about the failed save";
  EXPECT_TRUE(game.Running()) << "the game waits for the message to be read";
  conn.RequestClose(atExit->window);
  const auto status = game.WaitForExit(15s);
  ASSERT_TRUE(status) << "the game must end after the message";
  EXPECT_EQ(*status, 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "zibor1.dat"));
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat" / "notes.txt"), (std::vector<std::uint8_t>{'h', 'i'}));
}

}  // namespace
}  // namespace zibor::e2e
