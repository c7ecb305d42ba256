// Telling the player about slot files: a save that fails, a slot that cannot be
// read, and a folder another copy of the game is using.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "game/commands.h"
#include "game/exit.h"
#include "game/startup.h"
#include "players/options_commands.h"
#include "players/player_slots.h"
#include "tests/support/game_machine.h"

namespace zibor {
namespace {

using testing::GameMachineTest;
using testing::ReadBytes;
using testing::WriteBytes;

// A disk that fails writes while `full` is set.
class SwitchableDisk : public SlotFileSystem {
 public:
  // Fails the way a full disk would: ENOSPC is the errno for no space left on the device, and the
  // tests look for "the disk is full" in the message. Only the temporary write fails, so the slot
  // file itself is never touched.
  bool WriteTemporary(const std::filesystem::path& tmp, const unsigned char* data, std::size_t size,
                      std::optional<unsigned> mode) override {
    if (full) {
      errno = ENOSPC;
      return false;
    }
    return SlotFileSystem::WriteTemporary(tmp, data, size, mode);
  }
  // Starts full, so each test that gives this disk to a SlotStore begins with failing saves;
  // setting it false lets the next save reach the real file system.
  bool full = true;
};

class PlayerKeepingTest : public GameMachineTest {
 protected:
  // Checks the index first, so asking about a message that was never shown gives false instead of
  // reading past the end.
  bool Contains(std::size_t message, const std::string& part) const {
    return message < platform.messages.size() && platform.messages[message].text.find(part) != std::string::npos;
  }
  // The store gets this disk's address, so flipping `full` in the middle of a test changes what
  // the very next save meets.
  SwitchableDisk disk;
};

TEST_F(PlayerKeepingTest, AFailedSaveAfterASettledGameIsToldOnceUntilASaveSucceeds) {
  m.slotFiles = SlotStore(dir.path(), &disk);
  m.currentPlayer.credits = 40;
  EXPECT_FALSE(KeepCurrentPlayer(m, KeepMoment::Settled));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "SLOT_ZIBOR");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
  EXPECT_TRUE(Contains(0, (dir / "zibor1.dat").string())) << platform.messages[0].text;
  EXPECT_TRUE(Contains(0, "the disk is full")) << platform.messages[0].text;
  EXPECT_TRUE(Contains(0, "The game goes on")) << platform.messages[0].text;

  // Three more failing games add nothing: a run of failures gets one message.
  for (int game = 0; game < 3; ++game) EXPECT_FALSE(KeepCurrentPlayer(m, KeepMoment::Settled));
  EXPECT_EQ(platform.messages.size(), 1u) << "not again at every game";

  disk.full = false;
  // A success ends the run of failures without a message of its own, and the file now holds the 40
  // credits.
  EXPECT_TRUE(KeepCurrentPlayer(m, KeepMoment::Settled));
  EXPECT_EQ(SlotOnDisk(1)->credits, 40);
  EXPECT_EQ(platform.messages.size(), 1u);

  disk.full = true;
  EXPECT_FALSE(KeepCurrentPlayer(m, KeepMoment::Settled));
  EXPECT_EQ(platform.messages.size(), 2u) << "a new failure after a success is news";
  // The failing write went to a temporary file, so the slot file still holds the record from the
  // last successful save.
  EXPECT_EQ(SlotOnDisk(1)->credits, 40) << "the file keeps the last record, whole";
}

TEST_F(PlayerKeepingTest, AFailedSaveAtExitIsAlwaysToldThenTheDisplayIsRestoredAndTheGameEnds) {
  ASSERT_TRUE(LoadMainWindow(m));
  // Counted after the main window loads, so only the display change made by the exit is measured.
  const std::size_t changes = platform.displayChanges.size();
  m.slotFiles = SlotStore(dir.path(), &disk);
  EXPECT_FALSE(KeepCurrentPlayer(m, KeepMoment::Settled));
  ASSERT_EQ(platform.messages.size(), 1u);

  // Exit does not follow the tell-once rule: the player learns that nothing was kept, the display
  // is restored, and quit is called once.
  ExitGame(m);
  ASSERT_EQ(platform.messages.size(), 2u) << "exit tells even after a settled game told";
  EXPECT_TRUE(Contains(1, "The game ends without keeping")) << platform.messages[1].text;
  EXPECT_TRUE(Contains(1, "the disk is full"));
  EXPECT_EQ(platform.displayChanges.size(), changes + 1) << "the display is put back";
  EXPECT_EQ(platform.quitCount, 1);
}

TEST_F(PlayerKeepingTest, TheOptionsWindowsSavesFollowTheSameRule) {
  m.slotFiles = SlotStore(dir.path(), &disk);
  OnMainCommand(m, MainCommand::mnuplayer);  // activation: a save
  // Counts only the messages about the failed save, so other messages from opening the window do
  // not change the count.
  std::size_t told = 0;
  for (const auto& msg : platform.messages) told += msg.text.find("could not be saved") != std::string::npos;
  EXPECT_EQ(told, 1u);
  OnOptionsCommand(m, OptionsCommand::btnokplayer);  // another save, already told
  told = 0;
  for (const auto& msg : platform.messages) told += msg.text.find("could not be saved") != std::string::npos;
  EXPECT_EQ(told, 1u);

  // Leaving the slot drops the player in memory: always told.
  OnMainCommand(m, MainCommand::mnuplayer);
  // Cleared so that index 0 is the first message caused by choosing another slot.
  platform.messages.clear();
  // Switching to slot 2 while the disk is still full drops the unsaved player, so this message
  // comes even though the failure was already told.
  OnOptionsCommand(m, OptionsCommand::machine, 2);
  ASSERT_FALSE(platform.messages.empty());
  EXPECT_TRUE(Contains(0, "could not be saved")) << platform.messages[0].text;
  EXPECT_TRUE(Contains(0, "is lost")) << platform.messages[0].text;
}

TEST_F(PlayerKeepingTest, ACorruptSlotAtStartUpIsToldAndItsBytesAreAlreadyKept) {
  const std::vector<std::uint8_t> corrupt = {0x05, 0x00, 0x42, 0x42, 0x42};
  WriteBytes(dir / "zibor1.dat", corrupt);
  ASSERT_TRUE(LoadMainWindow(m));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "SLOT_ZIBOR");
  EXPECT_TRUE(Contains(0, "zibor1.dat.bak")) << platform.messages[0].text;
  EXPECT_TRUE(Contains(0, "not a player record")) << platform.messages[0].text;
  // True at the moment it is told, before anything is written.
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat.bak"), corrupt);
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat"), corrupt);
  // Zero credits: the game starts with a fresh player, not with anything read from the corrupt
  // file.
  EXPECT_EQ(m.currentPlayer.credits, 0);

  ExitGame(m);
  // m.slotFiles was not replaced in this test, so the exit writes to the real disk and adds no
  // message.
  EXPECT_EQ(platform.messages.size(), 1u) << "the exit's save works";
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat.bak"), corrupt);
  // The slot now holds a whole 40-byte record, while the backup still keeps the corrupt bytes.
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat").size(), 40u);
}

TEST_F(PlayerKeepingTest, AFolderInPlaceOfTheSlotIsToldAtStartUpAndAtExitAndLeftAlone) {
  std::filesystem::create_directory(dir / "zibor1.dat");
  WriteBytes(dir / "zibor1.dat" / "inside", {1, 2, 3});
  ASSERT_TRUE(LoadMainWindow(m));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_TRUE(Contains(0, "a folder stands under that name")) << platform.messages[0].text;
  EXPECT_TRUE(Contains(0, "will not write over it")) << platform.messages[0].text;

  // The exit tries to save again and reports the same cause; the folder and its file stay as they
  // were, and no backup appears.
  ExitGame(m);
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_TRUE(Contains(1, "could not be saved")) << platform.messages[1].text;
  EXPECT_TRUE(Contains(1, "a folder stands under that name")) << platform.messages[1].text;
  EXPECT_EQ(platform.quitCount, 1);
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat" / "inside"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists(dir / "zibor1.dat.bak"));
}

TEST_F(PlayerKeepingTest, ACorruptSlotChosenAtItsButtonIsToldAndItsBytesAreKept) {
  const std::vector<std::uint8_t> corrupt = {0x09, 0x09};
  WriteBytes(dir / "zibor3.dat", corrupt);
  OnMainCommand(m, MainCommand::mnuplayer);
  platform.messages.clear();
  OnOptionsCommand(m, OptionsCommand::machine, 3);
  ASSERT_FALSE(platform.messages.empty());
  EXPECT_TRUE(Contains(0, "zibor3.dat.bak")) << platform.messages[0].text;
  EXPECT_EQ(ReadBytes(dir / "zibor3.dat.bak"), corrupt);
  EXPECT_EQ(m.currentSlotFile, "zibor3.dat");
}

TEST_F(PlayerKeepingTest, ASecondGameOnTheSameFolderRefusesWithoutTouchingAnything) {
  ASSERT_TRUE(LoadMainWindow(m));
  // The bytes and names are taken after the first game holds the folder, to prove that the refused
  // second game changes neither.
  const auto before = ReadBytes(dir / "zibor1.dat");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());

  // The second game has its own virtual platform, so its messages, display changes and quit count
  // are kept apart from the first game's.
  VirtualPlatform other;
  other.displayModes = platform.displayModes;
  {
    Machine second(other, dir.path());
    EXPECT_FALSE(LoadMainWindow(second));
    ASSERT_EQ(other.messages.size(), 1u);
    EXPECT_EQ(other.messages[0].title, "SLOT_ZIBOR");
    EXPECT_NE(other.messages[0].text.find("already running"), std::string::npos) << other.messages[0].text;
    EXPECT_NE(other.messages[0].text.find(dir.path().string()), std::string::npos) << other.messages[0].text;
    EXPECT_EQ(other.quitCount, 1);
    EXPECT_TRUE(other.displayChanges.empty()) << "the display is not switched";
    EXPECT_TRUE(other.waves.empty());
  }
  std::vector<std::string> after;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) after.push_back(e.path().filename());
  EXPECT_EQ(after, names);
  EXPECT_EQ(ReadBytes(dir / "zibor1.dat"), before);

  // Another folder is free.
  testing::TempDir elsewhere;
  VirtualPlatform third;
  third.displayModes = platform.displayModes;
  Machine inOther(third, elsewhere.path());
  // A game in a different folder claims it at once and shows no message.
  EXPECT_TRUE(ClaimSlotFolder(inOther));
  EXPECT_TRUE(third.messages.empty());
}

TEST_F(PlayerKeepingTest, TheFolderIsFreeAgainOnceTheGameHoldingItIsGone) {
  {
    VirtualPlatform first;
    Machine holder(first, dir.path());
    ASSERT_TRUE(ClaimSlotFolder(holder));
    EXPECT_FALSE(ClaimSlotFolder(m));
  }
  // Once holder's scope has ended, m can claim the folder.
  EXPECT_TRUE(ClaimSlotFolder(m));
  EXPECT_TRUE(ClaimSlotFolder(m)) << "claiming again keeps what is held";
}

}  // namespace
}  // namespace zibor
