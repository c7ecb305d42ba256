// Random play in which the player's clicks also land inside the yields of the
// game's handlers (a spin, a free spin, the roll-up, the ball of the gamble,
// the options window's slot click), as on a desktop where the player keeps
// clicking while the reels turn. After every click and at every yield, every
// slot file balances: its ledger credits - totalInvested - totalWon +
// totalWagered is what that player's play left it, less only the wins lost in
// the gamble (and the win an open gamble began from, which left the credit).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "game/commands.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "platform/virtual/virtual_platform.h"
#include "players/options_commands.h"
#include "players/player_slots.h"
#include "storage/record_codec.h"
#include "tests/support/files.h"
#include "tests/support/sample_players.h"
#include "tests/support/temp_dir.h"

namespace zibor {
namespace {

using testing::Ledger;

// Runs a hook at every yield, one level of clicks inside another at most.
class ClickingPlatform : public VirtualPlatform {
 public:
  std::function<void()> atYield;
  void Yield() override {
    if (atYield && depth_ < 2) {
      ++depth_;
      atYield();
      --depth_;
    }
    VirtualPlatform::Yield();
  }

 private:
  int depth_ = 0;
};

class CommandFuzz {
 public:
  explicit CommandFuzz(std::uint32_t seed) : rng_(seed) {
    for (int id = 101; id <= 119; ++id)
      platform_.resources.push_back({"RESOURCE_ID_" + std::to_string(id), std::vector<std::uint8_t>(4, static_cast<std::uint8_t>(id))});
    LoadSounds(m_);
    platform_.recordEvents = false;
    platform_.SeedRandom(seed);
    // A return far below the guard's percentage, so SCATTERs can award series.
    m_.currentPlayer = {"Ann", 100, 3000, 0, 1'000'000, 3000, 1, 1};
    m_.state.linesPlayed = 20;
    ShowCredit(m_);
    EXPECT_TRUE(KeepCurrentPlayer(m_, KeepMoment::Settled));
    const RecordBytes bob = EncodeRecord(testing::Bob());
    testing::WriteBytes(dir_.path() / SlotFileName(2), std::vector<std::uint8_t>(bob.begin(), bob.end()));
    for (int k = 1; k <= 6; ++k) owed_[static_cast<std::size_t>(k)] = LedgerOnDisk(k);
    platform_.atYield = [this] {
      if (Chance(0.3)) Click(true);
      Check("at a yield");
    };
  }

  // Plays `steps` random clicks and waits, then ends the game. Returns the first
  // unbalanced record found, described, or nothing.
  std::optional<std::string> Run(int steps) {
    for (int step = 0; step < steps && !failure_; ++step) {
      if (Chance(0.25))
        platform_.RunFor(Between(1, 3000));
      else
        Click(false);
      Check("after a click");
      CheckIdleMemory();
    }
    if (failure_) return failure_;
    // An ending loses a stake still at risk.
    if (m_.form.pandoubleVisible && owed_[Current()]) *owed_[Current()] -= m_.state.gambleBasis;
    OnMainCommand(m_, MainCommand::CloseRequest);
    if (platform_.quitCount != 1) return std::string("the game did not end");
    Check("at exit");
    return failure_;
  }

  int spins = 0, seriesSeen = 0, gamblesLost = 0, slotChanges = 0;

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  std::size_t Current() const {
    for (int k = 1; k <= 6; ++k)
      if (SlotFileName(k) == m_.currentSlotFile) return static_cast<std::size_t>(k);
    return 0;
  }

  std::optional<std::int64_t> LedgerOnDisk(int slot) const {
    const auto bytes = testing::ReadBytes(dir_.path() / SlotFileName(slot));
    const auto record = DecodeRecord(bytes.data(), bytes.size());
    if (!record) return std::nullopt;
    return Ledger(*record);
  }

  void Check(const char* where) {
    if (failure_) return;
    for (int k = 1; k <= 6; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      const auto onDisk = LedgerOnDisk(k);
      if (onDisk == owed_[slot]) continue;
      // The win the open gamble began from left the credit; a crash now loses it.
      if (slot == Current() && m_.form.pandoubleVisible && onDisk && owed_[slot] &&
          *onDisk == *owed_[slot] - m_.state.gambleBasis)
        continue;
      failure_ = std::string("slot ") + std::to_string(k) + " " + where + ": ledger " +
                 (onDisk ? std::to_string(*onDisk) : "unreadable") + ", owed " +
                 (owed_[slot] ? std::to_string(*owed_[slot]) : "nothing");
      return;
    }
  }

  // With nothing in play, the player in memory balances as its file does.
  void CheckIdleMemory() {
    if (failure_ || m_.spinUnsettled || SeriesExists(m_.state) || m_.form.pandoubleVisible) return;
    const auto& owed = owed_[Current()];
    if (!owed || Ledger(m_.currentPlayer) != *owed)
      failure_ = "the player in memory: ledger " + std::to_string(Ledger(m_.currentPlayer)) + ", owed " +
                 (owed ? std::to_string(*owed) : "nothing");
  }

  void Main(MainCommand command) {
    // A disabled window takes no clicks, no menu and no keys.
    if (m_.form.window.enabled) OnMainCommand(m_, command);
  }

  void Button(MainCommand command, const ButtonControl& button) {
    if (button.visible && button.enabled) Main(command);
  }

  void Bet(MainCommand colour) {
    const ButtonControl& button = colour == MainCommand::betred ? m_.form.betred : m_.form.betblack;
    if (!m_.form.pandoubleVisible || !button.enabled || !m_.form.window.enabled) return;
    // A lost gamble costs the win it began from: that win stays in totalWon.
    const std::int32_t basis = m_.state.gambleBasis;
    const std::size_t slot = Current();
    OnMainCommand(m_, colour);
    if (!m_.form.pandoubleVisible && owed_[slot]) {
      *owed_[slot] -= basis;
      ++gamblesLost;
    }
  }

  void Spin() {
    const int button = Between(1, 6);
    if (!m_.form.play[static_cast<std::size_t>(button)].enabled) return;
    // Now and then three SCATTERs on a line of reels, so series come up.
    if (Chance(0.15)) platform_.ScriptStops({1, 3, 1, 1, 9});
    ++spins;
    Main(static_cast<MainCommand>(static_cast<int>(MainCommand::Play1) + button - 1));
    if (SeriesExists(m_.state)) ++seriesSeen;
  }

  void OptionsClick() {
    const std::size_t before = Current();
    switch (Between(0, 4)) {
      case 0: OnOptionsCommand(m_, OptionsCommand::machine, Between(1, 3)); break;
      case 1: OnOptionsCommand(m_, OptionsCommand::btnokplayer); break;
      case 2: OnOptionsCommand(m_, OptionsCommand::CloseBox); break;
      case 3: OnOptionsCommand(m_, OptionsCommand::setspeed, Between(0, 4)); break;
      default: OnOptionsCommand(m_, OptionsCommand::wincounter, Between(1, 2)); break;
    }
    if (Current() != before) ++slotChanges;
  }

  // One click the player could make now; inside a yield no new spin is asked
  // for by the mouse (the bet buttons are off), only by the space bar. Inside
  // a yield the menu and the options window come up more often: they are
  // what touches the player in the middle of a game.
  void Click(bool inYield) {
    if (inYield && Chance(0.3)) {
      if (Chance(0.5))
        Main(MainCommand::mnuplayer);
      else
        OptionsClick();
      return;
    }
    switch (Between(0, 13)) {
      case 0:
      case 1:
        if (!inYield) Spin();
        break;
      case 2: Button(MainCommand::COINSIN, m_.form.COINSIN); break;
      case 3: Main(MainCommand::mnuquickcredit); break;
      case 4:
        if (Chance(0.3)) Main(MainCommand::mnuzerocredit);
        break;
      case 5: Main(MainCommand::mnuplayer); break;
      case 6:
      case 7: OptionsClick(); break;
      case 8: Button(MainCommand::doublebutton, m_.form.doublebutton); break;
      case 9: Bet(Chance(0.5) ? MainCommand::betred : MainCommand::betblack); break;
      case 10: Button(MainCommand::cancelbet, m_.form.cancelbet); break;
      case 11: Button(MainCommand::takewin, m_.form.takewin); break;
      case 12:
        if (m_.form.window.enabled) {
          int key = 32;
          OnMainKeyPress(m_, key);
        }
        break;
      default: Main(static_cast<MainCommand>(static_cast<int>(MainCommand::Payline1) + Between(0, 4))); break;
    }
  }

  std::mt19937 rng_;
  testing::TempDir dir_;
  ClickingPlatform platform_;
  Machine m_{platform_, dir_.path()};
  // What each slot's ledger must read: its file's ledger at the start, less
  // the wins its player lost in the gamble.
  std::array<std::optional<std::int64_t>, 7> owed_{};
  std::optional<std::string> failure_;
};

TEST(CommandFuzz, NoClickInAnyYieldLeavesAnUnbalancedRecord) {
  int spins = 0, series = 0, lost = 0, changes = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    CommandFuzz fuzz(seed);
    const auto failure = fuzz.Run(400);
    EXPECT_FALSE(failure) << "seed " << seed << ": " << *failure;
    spins += fuzz.spins;
    series += fuzz.seriesSeen;
    lost += fuzz.gamblesLost;
    changes += fuzz.slotChanges;
  }
  // The play reached every kind of game the clicks are meant to land in.
  EXPECT_GT(spins, 0);
  EXPECT_GT(series, 0);
  EXPECT_GT(lost, 0);
  EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace zibor
