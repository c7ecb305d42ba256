// A settled game reaches the slot file at once, so a crash loses at most the
// game in play; Zero Credit withdraws the gamble offer; a free spin the
// counters cannot book ends its series instead of stalling it.

#include <functional>
#include <limits>

#include "players/preferences.h"
#include "tests/game/ending_fixture.h"

namespace zibor {
namespace {

using testing::EndingTest;
using testing::kNothing;
using testing::kThreeScatters;
using testing::kTwoScatters;
using testing::Ledger;

struct SettledCase {
  const char* name;
  bool stakeOut;  // a gamble stake left the credit and did not come back (at risk or lost)
  std::function<void(EndingTest&, Machine&, VirtualPlatform&)> play;
};

void PrintTo(const SettledCase& c, std::ostream* os) { *os << c.name; }

class SettledGames : public EndingTest, public ::testing::WithParamInterface<SettledCase> {
 public:
  void WinThenGamble() {
    Script(kTwoScatters);
    OnMainCommand(m, MainCommand::Play1);
    platform.RunFor(5000);
    OnMainCommand(m, MainCommand::doublebutton);
  }
  void FullSeries() {
    Script(kThreeScatters);
    for (int spin = 2; spin <= 16; ++spin) Script(kNothing);
    OnMainCommand(m, MainCommand::Play1);
    RunUntil([this] { return m.form.takewin.visible; }, 60'000);
  }
};

TEST_P(SettledGames, AreInTheSlotFileAtOnce) {
  const std::int64_t ledgerBefore = Ledger(m.currentPlayer);
  GetParam().play(*this, m, platform);
  const auto saved = Saved();
  ASSERT_TRUE(saved) << "the settled game was not written";
  EXPECT_EQ(*saved, m.currentPlayer);
  // Only a gamble stake lowers the ledger: the 40 won before the gamble.
  EXPECT_EQ(Ledger(*saved), ledgerBefore - (GetParam().stakeOut ? 40 : 0));
  EXPECT_EQ(platform.quitCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SettledGames,
    ::testing::Values(
        SettledCase{"Coin", false, [](EndingTest&, Machine& m, VirtualPlatform&) { OnMainCommand(m, MainCommand::COINSIN); }},
        SettledCase{"QuickCredit", false,
                    [](EndingTest&, Machine& m, VirtualPlatform&) { OnMainCommand(m, MainCommand::mnuquickcredit); }},
        SettledCase{"ZeroCredit", false,
                    [](EndingTest&, Machine& m, VirtualPlatform&) { OnMainCommand(m, MainCommand::mnuzerocredit); }},
        SettledCase{"SpinBeforeItsRollUpEnds", false,
                    [](EndingTest& t, Machine& m, VirtualPlatform&) {
                      static_cast<SettledGames&>(t).Script(kTwoScatters);
                      OnMainCommand(m, MainCommand::Play1);
                      EXPECT_TRUE(m.Timerwincounter.Enabled()) << "the roll-up should still be counting";
                    }},
        SettledCase{"GambleOpened", true, [](EndingTest& t, Machine&, VirtualPlatform&) {
                      static_cast<SettledGames&>(t).WinThenGamble();
                    }},
        SettledCase{"GambleRound", true,
                    [](EndingTest& t, Machine& m, VirtualPlatform&) {
                      static_cast<SettledGames&>(t).WinThenGamble();
                      OnMainCommand(m, MainCommand::betblack);
                    }},
        SettledCase{"GambleCollected", false,
                    [](EndingTest& t, Machine& m, VirtualPlatform&) {
                      static_cast<SettledGames&>(t).WinThenGamble();
                      OnMainCommand(m, MainCommand::cancelbet);
                    }},
        SettledCase{"SeriesTakeWin", false,
                    [](EndingTest& t, Machine& m, VirtualPlatform&) {
                      static_cast<SettledGames&>(t).FullSeries();
                      OnMainCommand(m, MainCommand::takewin);
                      EXPECT_EQ(m.currentPlayer.credits, 1080);
                    }},
        SettledCase{"ReelSpeed", false, [](EndingTest&, Machine& m, VirtualPlatform&) { SetspeedClick(m, 4); }},
        SettledCase{"WinCounter", false, [](EndingTest&, Machine& m, VirtualPlatform&) { WincounterClick(m, 2); }}),
    [](const ::testing::TestParamInfo<SettledCase>& info) { return std::string(info.param.name); });

TEST_F(EndingTest, AnOpenSeriesIsNotWrittenHalfWay) {
  // Its wins are in totalWon but not yet in the credit: the file keeps the
  // balanced record from before the series until Take Win.
  OnMainCommand(m, MainCommand::COINSIN);
  const auto before = Saved();
  ASSERT_TRUE(before);
  Script(kThreeScatters);
  for (int spin = 2; spin <= 16; ++spin) Script(kNothing);
  OnMainCommand(m, MainCommand::Play1);
  RunUntil([this] { return m.state.freeSpinsPlayed >= 5; }, 60'000);
  EXPECT_EQ(Saved(), before);
}

TEST_F(EndingTest, ACommandInASpinsYieldWritesNoRecordShortByTheWin) {
  // The spin's win is booked in totalWon before the reels turn and reaches the
  // credit after they land: a Quick Credit handled in between must not write
  // that half-way record; the spin writes both when it settles.
  OnMainCommand(m, MainCommand::COINSIN);
  const std::int64_t ledgerBefore = Ledger(m.currentPlayer);
  std::optional<PlayerRecord> midSpin;
  Script(kTwoScatters);
  platform.when = [this] { return m.currentPlayer.gamesPlayed > 100; };
  platform.atYield = [this, &midSpin] {
    OnMainCommand(m, MainCommand::mnuquickcredit);
    midSpin = Saved();
  };
  OnMainCommand(m, MainCommand::Play1);
  ASSERT_TRUE(platform.fired);
  ASSERT_TRUE(midSpin);
  EXPECT_EQ(Ledger(*midSpin), ledgerBefore);
  const auto settled = Saved();
  ASSERT_TRUE(settled);
  EXPECT_EQ(*settled, m.currentPlayer);
  EXPECT_EQ(Ledger(*settled), ledgerBefore);
  EXPECT_EQ(settled->credits, 1000 + 20 - 20 + 40 + 5000) << "the coin, the bet, the win and the quick credit";
}

TEST_F(EndingTest, ZeroCreditWithdrawsTheGambleOffer) {
  Script(kTwoScatters);
  OnMainCommand(m, MainCommand::Play1);
  platform.RunFor(5000);
  ASSERT_TRUE(m.form.doublebutton.enabled);
  const PlayerRecord cashedOut = [&] {
    OnMainCommand(m, MainCommand::mnuzerocredit);
    return m.currentPlayer;
  }();
  EXPECT_FALSE(m.form.doublebutton.enabled);
  // DOUBLE UP takes no stake from the credit already cashed out.
  OnMainCommand(m, MainCommand::doublebutton);
  EXPECT_FALSE(m.form.pandoubleVisible);
  EXPECT_EQ(m.currentPlayer, cashedOut);
  // Nor can the panel's TAKE WIN pay it a second time.
  OnMainCommand(m, MainCommand::cancelbet);
  EXPECT_EQ(m.currentPlayer, cashedOut);
  EXPECT_EQ(m.currentPlayer.credits, 0);
  EXPECT_EQ(m.form.PANELBANK.caption, "0");
}

TEST_F(EndingTest, AFreeSpinThatCannotBeBookedEndsItsSeriesAndCollects) {
  MachineState& s = m.state;
  PlayerRecord& p = m.currentPlayer;
  s.betPerLine = 1;
  s.freeSpinsAwarded = 16;
  s.freeSpinsPlayed = 5;
  // The series total cannot take another 40.
  s.freeSpinsWin = std::numeric_limits<std::int32_t>::max() - 30;
  p.credits = 20;
  for (int i = 1; i <= 6; ++i) m.form.play[static_cast<std::size_t>(i)] = {false, true};
  Script(kTwoScatters);
  const PlayerRecord before = p;
  m.Timerrespin.SetEnabled(true);
  platform.RunFor(2000);

  // The spin was refused whole: nothing booked for it.
  EXPECT_EQ(p.gamesPlayed, before.gamesPlayed);
  EXPECT_EQ(p.totalWagered, before.totalWagered);
  // The series ended and its total went into the credit.
  EXPECT_EQ(s.freeSpinsAwarded, 0);
  EXPECT_EQ(p.credits, std::numeric_limits<std::int32_t>::max() - 10);
  EXPECT_TRUE(m.form.play[1].visible && m.form.play[1].enabled);
  EXPECT_FALSE(m.form.takewin.visible);
  EXPECT_EQ(Saved(), p);
  // And nothing waits on Timerrespin any more.
  platform.RunFor(10'000);
  EXPECT_EQ(p.credits, std::numeric_limits<std::int32_t>::max() - 10);
}

}  // namespace
}  // namespace zibor
