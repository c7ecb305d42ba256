// A command that arrives while a game is in play (in a yield of a spin, a free
// spin or the gamble's ball, or while a finished series waits for Take Win)
// never costs the player a booking and never writes a record whose ledger
// credits - totalInvested - totalWon + totalWagered is off: Quick Credit, Zero
// Credit and a coin change the player in memory at once and are kept with the
// game; Options (and with it a slot button) waits until the spin has settled.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "game/commands.h"
#include "players/options_commands.h"
#include "players/options_window.h"
#include "players/player_slots.h"
#include "tests/game/ending_fixture.h"

namespace zibor {
namespace {

using testing::Bob;
using testing::EndingTest;
using testing::kNothing;
using testing::kThreeScatters;
using testing::kTwoScatters;
using testing::Ledger;

enum class Command { Options, SlotButton, QuickCredit, ZeroCredit, Coin };
enum class Moment {
  MidSpin,         // the first yield after the bet and the win are booked
  MidRollUp,       // the roll-up's yield: the reels landed, the win not yet in the credit
  CountingUp,      // the spin settled, its win still counting up
  MidSeries,       // a yield of the fourth free spin of a series
  MidGamble,       // a yield while the ball runs, 40 at risk
  WaitingTakeWin,  // the series finished, Take Win not clicked
};

const char* Name(Command c) {
  switch (c) {
    case Command::Options: return "Options";
    case Command::SlotButton: return "SlotButton";
    case Command::QuickCredit: return "QuickCredit";
    case Command::ZeroCredit: return "ZeroCredit";
    case Command::Coin: return "Coin";
  }
  return "";
}
const char* Name(Moment m) {
  switch (m) {
    case Moment::MidSpin: return "MidSpin";
    case Moment::MidRollUp: return "MidRollUp";
    case Moment::CountingUp: return "CountingUp";
    case Moment::MidSeries: return "MidSeries";
    case Moment::MidGamble: return "MidGamble";
    case Moment::WaitingTakeWin: return "WaitingTakeWin";
  }
  return "";
}

bool InSeries(Moment m) { return m == Moment::MidSeries || m == Moment::WaitingTakeWin; }

// The game in play wins 40 on a 20-coin bet; the series pays 100 + 40 for one
// stake; the gamble doubles the 40 once and is taken.
std::int32_t WinOf(Moment m) {
  if (InSeries(m)) return 140;
  if (m == Moment::MidGamble) return 80;
  return 40;
}

struct Cell {
  Command command;
  Moment moment;
};

void PrintTo(const Cell& c, std::ostream* os) { *os << Name(c.command) << "At" << Name(c.moment); }

class CommandsInYields : public EndingTest, public ::testing::WithParamInterface<Cell> {
 protected:
  CommandsInYields() {
    EXPECT_TRUE(KeepCurrentPlayer(m, KeepMoment::Settled));
    const RecordBytes bob = EncodeRecord(Bob());
    testing::WriteBytes(dir.path() / SlotFileName(2), std::vector<std::uint8_t>(bob.begin(), bob.end()));
  }

  std::optional<PlayerRecord> OnDisk(int slot) const {
    const auto bytes = testing::ReadBytes(dir.path() / SlotFileName(slot));
    return DecodeRecord(bytes.data(), bytes.size());
  }

  void Deliver(Command c) {
    switch (c) {
      case Command::Options: OnMainCommand(m, MainCommand::mnuplayer); break;
      case Command::SlotButton:
        // The slot button is on the options window: clicked as soon as it could be.
        OnMainCommand(m, MainCommand::mnuplayer);
        OnOptionsCommand(m, OptionsCommand::machine, 2);
        break;
      case Command::QuickCredit: OnMainCommand(m, MainCommand::mnuquickcredit); break;
      case Command::ZeroCredit: OnMainCommand(m, MainCommand::mnuzerocredit); break;
      // COINSIN is hidden during a series and disabled during a spin (unless a
      // key found the credit short): it is pressed anyway, as the worst case.
      case Command::Coin: OnMainCommand(m, MainCommand::COINSIN); break;
    }
  }

  // Delivers the command and checks what it did at that moment: the booking in
  // memory is the one the game made, and the file balances.
  void AtTheMoment(const Cell& cell) {
    const PlayerRecord before = m.currentPlayer;
    const std::int32_t stakeAtRisk = m.form.pandoubleVisible ? m.state.gambleStake : 0;
    Deliver(cell.command);
    delivered = true;
    // Once the spin has settled, Options opens at once and a slot button changes the player.
    if (cell.command == Command::SlotButton && cell.moment == Moment::CountingUp) {
      EXPECT_EQ(m.currentSlotFile, SlotFileName(2));
      EXPECT_EQ(OnDisk(1), before);
      return;
    }
    EXPECT_EQ(m.currentSlotFile, SlotFileName(1)) << "the player changed while a game was in play";
    EXPECT_EQ(m.currentPlayer.gamesPlayed, before.gamesPlayed);
    EXPECT_EQ(m.currentPlayer.totalWagered, before.totalWagered);
    EXPECT_EQ(m.currentPlayer.totalWon, before.totalWon);
    const auto saved = OnDisk(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(Ledger(*saved), ledger0 - stakeAtRisk);
    // The command took effect in memory at once, or (Options) waits or is refused.
    switch (cell.command) {
      case Command::QuickCredit:
        EXPECT_EQ(m.currentPlayer.totalInvested, before.totalInvested + (InSeries(cell.moment) ? 0 : 5000));
        break;
      case Command::ZeroCredit: EXPECT_EQ(m.currentPlayer.credits, 0); break;
      case Command::Coin: EXPECT_EQ(m.currentPlayer.credits, before.credits + 20); break;
      case Command::Options:
      case Command::SlotButton:
        EXPECT_EQ(m.frmziboroptions.window.visible, cell.moment == Moment::CountingUp);
        break;
    }
  }

  void Arm(const Cell& cell, std::function<bool()> when) {
    platform.when = std::move(when);
    platform.atYield = [this, cell] { AtTheMoment(cell); };
  }

  void PlayTo(const Cell& cell) {
    switch (cell.moment) {
      case Moment::MidSpin:
      case Moment::MidRollUp:
        if (cell.moment == Moment::MidSpin)
          Arm(cell, [this] { return m.spinUnsettled; });
        else
          Arm(cell, [this] { return m.spinUnsettled && Landed(); });
        Script(kTwoScatters);
        OnMainCommand(m, MainCommand::Play1);
        platform.RunFor(5000);
        break;
      case Moment::CountingUp:
        Script(kTwoScatters);
        OnMainCommand(m, MainCommand::Play1);
        ASSERT_TRUE(m.Timerwincounter.Enabled());
        AtTheMoment(cell);
        platform.RunFor(5000);
        break;
      case Moment::MidSeries:
      case Moment::WaitingTakeWin:
        Script(kThreeScatters);
        for (int spin = 2; spin <= 16; ++spin) Script(spin == 5 ? kTwoScatters : kNothing);
        if (cell.moment == Moment::MidSeries)
          Arm(cell, [this] { return m.state.freeSpinsPlayed >= 3 && m.spinUnsettled; });
        OnMainCommand(m, MainCommand::Play1);
        RunUntil([this] { return m.form.takewin.visible; }, 60'000);
        ASSERT_TRUE(m.form.takewin.visible);
        if (cell.moment == Moment::WaitingTakeWin) AtTheMoment(cell);
        OnMainCommand(m, MainCommand::takewin);
        break;
      case Moment::MidGamble:
        Script(kTwoScatters);
        OnMainCommand(m, MainCommand::Play1);
        platform.RunFor(5000);
        OnMainCommand(m, MainCommand::doublebutton);
        ASSERT_TRUE(m.form.pandoubleVisible);
        Arm(cell, [this] {
          return std::any_of(m.form.ballVisible.begin(), m.form.ballVisible.end(), [](bool b) { return b; });
        });
        platform.ScriptRandom({3});  // the ball ends on 4: red
        OnMainCommand(m, MainCommand::betred);
        ASSERT_TRUE(m.form.pandoubleVisible) << "the red bet should have won";
        OnMainCommand(m, MainCommand::cancelbet);
        break;
    }
  }

  bool Landed() const {
    for (int r = 1; r <= 5; ++r)
      if (m.form.reelPictureTop[static_cast<std::size_t>(r)] != m.state.reelTop[static_cast<std::size_t>(r)]) return false;
    return true;
  }

  // Slot 1 holds the game played and every coin of it.
  void ExpectGameKept(const PlayerRecord& kept, Moment moment) const {
    EXPECT_EQ(Ledger(kept), ledger0);
    EXPECT_EQ(kept.gamesPlayed, start.gamesPlayed + 1);
    EXPECT_EQ(kept.totalWagered, start.totalWagered + 20);
    EXPECT_EQ(kept.totalWon, start.totalWon + WinOf(moment));
  }

  const PlayerRecord start = m.currentPlayer;
  const std::int64_t ledger0 = Ledger(m.currentPlayer);
  bool delivered = false;
};

TEST_P(CommandsInYields, KeepEveryBookingAndTheLedger) {
  const Cell cell = GetParam();
  PlayTo(cell);
  ASSERT_TRUE(delivered) << "the moment never came";

  // Options waits for the spin; refused during a series or the gamble.
  const bool optionsAsked = cell.command == Command::Options || cell.command == Command::SlotButton;
  const bool opens = optionsAsked && !InSeries(cell.moment) && cell.moment != Moment::MidGamble;
  EXPECT_EQ(m.frmziboroptions.window.visible, opens);
  EXPECT_FALSE(m.optionsHeld);
  if (opens) {
    EXPECT_FALSE(m.form.window.enabled);
    // The win of the spin is no longer offered to the gamble once Options has opened.
    EXPECT_FALSE(m.form.doublebutton.enabled);
    if (cell.command == Command::SlotButton) OnOptionsCommand(m, OptionsCommand::machine, 2);
    OnOptionsCommand(m, OptionsCommand::btnokplayer);
    EXPECT_TRUE(m.form.window.enabled);
    const PlayerRecord now = m.currentPlayer;
    OnMainCommand(m, MainCommand::doublebutton);
    EXPECT_FALSE(m.form.pandoubleVisible);
    EXPECT_EQ(m.currentPlayer, now);
  }
  const auto settled = OnDisk(1);
  ASSERT_TRUE(settled);
  ExpectGameKept(*settled, cell.moment);
  const bool onSlot2 = cell.command == Command::SlotButton && opens;
  EXPECT_EQ(m.currentSlotFile, SlotFileName(onSlot2 ? 2 : 1));
  if (!onSlot2) {
    EXPECT_EQ(*settled, m.currentPlayer);
  }

  OnMainCommand(m, MainCommand::CloseRequest);
  EXPECT_EQ(platform.quitCount, 1);
  const auto atExit = OnDisk(1);
  ASSERT_TRUE(atExit);
  ExpectGameKept(*atExit, cell.moment);
  const auto bob = OnDisk(2);
  ASSERT_TRUE(bob);
  EXPECT_EQ(Ledger(*bob), Ledger(Bob()));
  EXPECT_EQ(bob->gamesPlayed, Bob().gamesPlayed);
}

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (Command c : {Command::Options, Command::SlotButton, Command::QuickCredit, Command::ZeroCredit, Command::Coin})
    for (Moment t : {Moment::MidSpin, Moment::MidRollUp, Moment::CountingUp, Moment::MidSeries, Moment::MidGamble,
                     Moment::WaitingTakeWin})
      cells.push_back({c, t});
  return cells;
}

INSTANTIATE_TEST_SUITE_P(Table, CommandsInYields, ::testing::ValuesIn(AllCells()),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                           return std::string(Name(info.param.command)) + "At" + Name(info.param.moment);
                         });

TEST_F(EndingTest, AFinishedSeriesIsInTheFileWhileItWaitsForTakeWin) {
  OnMainCommand(m, MainCommand::COINSIN);
  const PlayerRecord before = m.currentPlayer;
  Script(kThreeScatters);
  for (int spin = 2; spin <= 16; ++spin) Script(spin == 5 ? kTwoScatters : kNothing);
  OnMainCommand(m, MainCommand::Play1);
  RunUntil([this] { return m.form.takewin.visible; }, 60'000);
  ASSERT_TRUE(m.form.takewin.visible);
  // The screen still waits; the file already holds the series as taken, as a
  // crash now would leave it.
  EXPECT_EQ(m.currentPlayer.credits, before.credits - 20);
  const auto waiting = Saved();
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->credits, before.credits - 20 + 140);
  EXPECT_EQ(waiting->gamesPlayed, before.gamesPlayed + 1);
  EXPECT_EQ(waiting->totalWon, before.totalWon + 140);
  EXPECT_EQ(Ledger(*waiting), Ledger(before));
  // Take Win brings the player in memory to the same record, and pays nothing twice.
  OnMainCommand(m, MainCommand::takewin);
  EXPECT_EQ(Saved(), m.currentPlayer);
  EXPECT_EQ(*Saved(), *waiting);
}

TEST_F(EndingTest, ZeroCreditDuringASeriesWritesItAsTaken) {
  OnMainCommand(m, MainCommand::COINSIN);
  const std::int64_t ledgerBefore = Ledger(m.currentPlayer);
  Script(kThreeScatters);
  for (int spin = 2; spin <= 16; ++spin) Script(spin == 2 ? kTwoScatters : kNothing);
  OnMainCommand(m, MainCommand::Play1);
  // Between two free spins: 100 + 40 won, still outside the credit.
  RunUntil([this] { return m.state.freeSpinsPlayed >= 3; }, 60'000);
  ASSERT_TRUE(SeriesPlaying(m.state));
  OnMainCommand(m, MainCommand::mnuzerocredit);
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->credits, 140);
  EXPECT_EQ(Ledger(*saved), ledgerBefore);
}

TEST_F(EndingTest, AnOptionsWindowOpenDuringASpinNeitherRereadsNorHandsOverThePlayer) {
  // The Options command waits for the spin, so the window cannot be open
  // during one; should it be, its activation and slot buttons keep the spin's
  // player in memory and in play.
  KeepCurrentPlayer(m, KeepMoment::Settled);
  const RecordBytes bob = EncodeRecord(Bob());
  testing::WriteBytes(dir.path() / SlotFileName(2), std::vector<std::uint8_t>(bob.begin(), bob.end()));
  const std::int64_t ledgerBefore = Ledger(m.currentPlayer);
  Script(kTwoScatters);
  platform.when = [this] { return m.spinUnsettled; };
  platform.atYield = [this] {
    ShowOptionsWindow(m);
    OnOptionsCommand(m, OptionsCommand::machine, 2);
    OnOptionsCommand(m, OptionsCommand::machine, 1);
  };
  OnMainCommand(m, MainCommand::Play1);
  ASSERT_TRUE(platform.fired);
  EXPECT_EQ(m.currentSlotFile, SlotFileName(1));
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 101);
  EXPECT_EQ(m.currentPlayer.credits, 1000 - 20 + 40);
  EXPECT_EQ(Saved(), m.currentPlayer);
  EXPECT_EQ(Ledger(*Saved()), ledgerBefore);
}

}  // namespace
}  // namespace zibor
