// The slot files are read and written at six moments, and the current player is
// kept after every settled game, and nowhere else: start-up, exit, the options
// window's activation, a slot click, "O.K. Close Options", the options window's
// close box; a credit command or a preference keeps the player it leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>

#include "game/commands.h"
#include "players/options_commands.h"
#include "players/player_slots.h"
#include "tests/support/game_machine.h"

namespace zibor {
namespace {

using testing::Bob;
using testing::GameMachineTest;
using testing::ReadBytes;
using testing::TempDir;

class SlotMomentsTest : public GameMachineTest {
 protected:
  // Every slot file's bytes, or nothing for a missing one.
  std::map<int, std::optional<std::vector<std::uint8_t>>> Snapshot() const {
    std::map<int, std::optional<std::vector<std::uint8_t>>> files;
    for (int k = 1; k <= 6; ++k)
      files[k] = std::filesystem::exists(dir / SlotFileName(k)) ? std::optional(ReadBytes(dir / SlotFileName(k)))
                                                                : std::nullopt;
    return files;
  }
};

struct Moment {
  const char* name;
  std::function<void(Machine&)> act;
  std::vector<int> written;  // slots whose file holds the player in memory afterwards
  std::vector<int> created;  // slots that came into existence empty
  bool keeps = false;        // slot 1 holds the player the moment leaves in memory
};

TEST_F(SlotMomentsTest, EachMomentWritesWhatItShouldAndNothingElse) {
  const auto options = [](OptionsCommand c, int i = 0) { return [=](Machine& mm) { OnOptionsCommand(mm, c, i); }; };
  const auto menu = [](MainCommand c) { return [=](Machine& mm) { OnMainCommand(mm, c); }; };
  const Moment moments[] = {
      {"activation", menu(MainCommand::mnuplayer), {1}, {3, 4, 5, 6}},
      {"slot click", options(OptionsCommand::machine, 3), {1}, {3}},
      {"O.K. Close Options", options(OptionsCommand::btnokplayer), {1}, {}},
      {"close box", options(OptionsCommand::CloseBox), {1}, {}},
      {"exit", menu(MainCommand::mnuexit), {1}, {}},
      {"quick credit", menu(MainCommand::mnuquickcredit), {}, {}, true},
      {"zero credit", menu(MainCommand::mnuzerocredit), {}, {}, true},
      {"reel speed", options(OptionsCommand::setspeed, 4), {}, {}, true},
      {"win counter", options(OptionsCommand::wincounter, 2), {}, {}, true},
      {"paytable", menu(MainCommand::mnuptble), {}, {}},
  };
  for (const Moment& moment : moments) {
    TempDir where;
    VirtualPlatform p;
    Machine mm(p, where.path());
    const auto slot = [&](int k) { return where / SlotFileName(k); };
    // Slot 1 in play, slot 2 holds Bob; the player in memory has won since the last write.
    testing::WriteBytes(slot(1), {});
    const RecordBytes bob = EncodeRecord(Bob());
    testing::WriteBytes(slot(2), std::vector<std::uint8_t>(bob.begin(), bob.end()));
    mm.currentPlayer = PlayerRecord{"Cy", 4, 300, 10, 40, 330, 2, 1};
    mm.frmziboroptions.window.visible = true;  // the window's own commands need it shown
    const PlayerRecord inPlay = mm.currentPlayer;

    moment.act(mm);

    for (int k = 1; k <= 6; ++k) {
      const bool shouldWrite = std::count(moment.written.begin(), moment.written.end(), k) != 0;
      const bool shouldCreate = std::count(moment.created.begin(), moment.created.end(), k) != 0;
      const bool exists = std::filesystem::exists(slot(k));
      const auto bytes = exists ? ReadBytes(slot(k)) : std::vector<std::uint8_t>{};
      if (k == 1 && moment.keeps) {
        ASSERT_NE(mm.currentPlayer, inPlay) << moment.name << " changed nothing to keep";
        EXPECT_EQ(DecodeRecord(bytes.data(), bytes.size()), mm.currentPlayer) << moment.name;
      } else if (shouldWrite) {
        EXPECT_EQ(DecodeRecord(bytes.data(), bytes.size()), inPlay) << moment.name << " slot " << k;
        EXPECT_EQ(bytes.size(), 40u) << moment.name;
      } else if (k == 1) {
        EXPECT_TRUE(bytes.empty()) << moment.name << ": slot 1 must not be written";
      } else if (k == 2) {
        EXPECT_EQ(bytes, std::vector<std::uint8_t>(bob.begin(), bob.end())) << moment.name;
      } else {
        EXPECT_EQ(exists, shouldCreate) << moment.name << " slot " << k;
        EXPECT_TRUE(bytes.empty()) << moment.name << " slot " << k;
      }
    }
  }
}

TEST_F(SlotMomentsTest, OneOpeningWithOnlySlotOneInUseLeavesFiveEmptyFilesBesideIt) {
  WriteSlot(1, Bob());
  ReadPlayerSlot(m, "zibor1.dat");
  OnMainCommand(m, MainCommand::mnuplayer);
  OnOptionsCommand(m, OptionsCommand::btnokplayer);
  EXPECT_EQ(SlotOnDisk(1), Bob());
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(SlotSize(k), 0u) << k;
  std::size_t names = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++names;
  EXPECT_EQ(names, 6u) << "nothing else is left in the directory";
}

TEST_F(SlotMomentsTest, ASlotClickReadsTheNewSlotAfterWritingTheOldOne) {
  WriteSlot(2, Bob());
  m.currentPlayer.credits = 55;
  OnMainCommand(m, MainCommand::mnuplayer);
  OnOptionsCommand(m, OptionsCommand::machine, 2);
  EXPECT_EQ(m.currentPlayer, Bob());
  EXPECT_EQ(SlotOnDisk(1)->credits, 55);
  // Back to slot 1: Bob (with a coin more) goes to his own file first.
  m.currentPlayer.credits = 1960;
  OnOptionsCommand(m, OptionsCommand::machine, 1);
  EXPECT_EQ(SlotOnDisk(2)->credits, 1960);
  EXPECT_EQ(m.currentPlayer.credits, 55);
}

// A disk that takes no more writes.
class FullDisk : public SlotFileSystem {
 public:
  bool WriteTemporary(const std::filesystem::path&, const unsigned char*, std::size_t,
                      std::optional<unsigned>) override {
    errno = ENOSPC;
    return false;
  }
};

TEST_F(SlotMomentsTest, AFailedWriteAtActivationKeepsThePlayerInMemory) {
  OnMainCommand(m, MainCommand::mnuplayer);
  OnOptionsCommand(m, OptionsCommand::btnokplayer);
  FullDisk full;
  m.slotFiles = SlotStore(dir.path(), &full);
  const PlayerRecord won{"Cy", 4, 300, 10, 40, 330, 2, 1};
  m.currentPlayer = won;
  OnMainCommand(m, MainCommand::mnuplayer);
  EXPECT_EQ(m.currentPlayer, won) << "the stale file must not replace what was won since";
  EXPECT_EQ(m.frmziboroptions.lblgames.caption, "Games Played            4");
  EXPECT_TRUE(m.frmziboroptions.window.visible) << "the window still opens";
  // Choosing the slot in play keeps the player as well.
  OnOptionsCommand(m, OptionsCommand::machine, 1);
  EXPECT_EQ(m.currentPlayer, won);
  EXPECT_EQ(SlotOnDisk(1), PlayerRecord{}) << "the file keeps its old record, whole";
}

}  // namespace
}  // namespace zibor
