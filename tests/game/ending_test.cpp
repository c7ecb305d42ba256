// Every ending settles first: whichever way the game is asked to end and
// whatever is in play, the record written holds every coin the player is owed.
// The ledger credits - totalInvested - totalWon + totalWagered of the saved
// record equals the ledger before the ending, less only a gamble stake at risk.

#include <algorithm>

#include "tests/game/ending_fixture.h"

namespace zibor {
namespace {

using testing::EndingTest;
using testing::kNothing;
using testing::kThreeScatters;
using testing::kTwoScatters;
using testing::Ledger;

enum class Way {
  ExitMenu,        // the exit menu while no handler runs
  CloseBox,        // the close box (or a signal through the event loop) while no handler runs
  CloseInHandler,  // the close box clicked while a handler yields
  PlatformAsks,    // a signal or a lost display noticed during an animation's pause
};

enum class Moment {
  AfterSpin,  // a winning spin settled, its roll-up still counting
  MidSpin,    // a paid winning spin booked, its reels turning
  MidSeries,  // a free-spin series after three counted spins
  MidGamble,  // a win of 40 at risk in the gamble (the ball running, for the in-handler ways)
};

struct EndingCase {
  const char* name;
  Way way;
  Moment moment;
  std::int32_t stakeLost;       // a stake at risk is lost
  std::int32_t creditsAfter;    // in the saved record
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class EndingWays : public EndingTest, public ::testing::WithParamInterface<EndingCase> {
 protected:
  void ArmTrigger(Way way, std::function<bool()> when) {
    platform.when = std::move(when);
    if (way == Way::CloseInHandler) platform.atYield = [this] { OnMainCommand(m, MainCommand::CloseRequest); };
    if (way == Way::PlatformAsks) platform.atRedraw = [this] { platform.endingRequested = true; };
  }

  bool Idle(Way way) const { return way == Way::ExitMenu || way == Way::CloseBox; }

  void EndBetweenHandlers(Way way) {
    platform.fired = true;
    platform.wavesAtTrigger = platform.waves.size();
    platform.pausesAtTrigger = platform.pauses.size();
    OnMainCommand(m, way == Way::ExitMenu ? MainCommand::mnuexit : MainCommand::CloseRequest);
  }

  void Play(Moment moment, Way way) {
    const std::int32_t gamesBefore = m.currentPlayer.gamesPlayed;
    switch (moment) {
      case Moment::AfterSpin:
        Script(kTwoScatters);
        OnMainCommand(m, MainCommand::Play1);
        platform.RunFor(5);
        break;
      case Moment::MidSpin:
        // Booked: the bet is out of the credit, the win only in totalWon.
        ArmTrigger(way, [this, gamesBefore] { return m.currentPlayer.gamesPlayed > gamesBefore; });
        Script(kTwoScatters);
        OnMainCommand(m, MainCommand::Play1);
        break;
      case Moment::MidSeries:
        Script(kThreeScatters);
        for (int spin = 2; spin <= 16; ++spin) Script(spin == 5 ? kTwoScatters : kNothing);
        if (!Idle(way)) ArmTrigger(way, [this] { return m.state.freeSpinsPlayed >= 3; });
        OnMainCommand(m, MainCommand::Play1);
        RunUntil([this] { return m.state.freeSpinsPlayed >= 3 || platform.quitCount > 0; }, 60'000);
        if (!Idle(way)) RunUntil([this] { return platform.quitCount > 0; }, 60'000);
        break;
      case Moment::MidGamble:
        Script(kTwoScatters);
        OnMainCommand(m, MainCommand::Play1);
        platform.RunFor(5000);
        OnMainCommand(m, MainCommand::doublebutton);
        if (!Idle(way)) {
          ArmTrigger(way, [this] {
            return std::any_of(m.form.ballVisible.begin(), m.form.ballVisible.end(), [](bool b) { return b; });
          });
          OnMainCommand(m, MainCommand::betred);
        }
        break;
    }
    if (Idle(way)) EndBetweenHandlers(way);
  }
};

TEST_P(EndingWays, TheSavedRecordHoldsWhatThePlayerIsOwed) {
  const EndingCase& c = GetParam();
  const std::int64_t ledgerBefore = Ledger(m.currentPlayer);

  Play(c.moment, c.way);

  ASSERT_TRUE(platform.fired) << "the ending was never asked for";
  EXPECT_EQ(platform.quitCount, 1);
  const auto saved = Saved();
  ASSERT_TRUE(saved) << "nothing was written";
  EXPECT_EQ(Ledger(*saved), ledgerBefore - c.stakeLost);
  EXPECT_EQ(saved->credits, c.creditsAfter);
  EXPECT_EQ(*saved, m.currentPlayer);
  // A series is played out to its last scripted spin and collected.
  EXPECT_EQ(platform.ScriptedRandomLeft(), 0u);
  EXPECT_EQ(m.state.freeSpinsAwarded, 0);
  EXPECT_FALSE(m.form.pandoubleVisible);
  // Once asked, nothing more is heard and no further frame is held (the pause
  // whose redraw brought the request may still be recorded).
  EXPECT_EQ(platform.waves.size(), platform.wavesAtTrigger);
  EXPECT_LE(platform.pauses.size(), platform.pausesAtTrigger + 1);
}

// 1000 to start; a total bet of 20; the spin wins 40; the series pays 100 + 40
// for one stake; the gamble takes the 40 out of the credit.
INSTANTIATE_TEST_SUITE_P(
    Table, EndingWays,
    ::testing::Values(EndingCase{"ExitMenuAfterSpin", Way::ExitMenu, Moment::AfterSpin, 0, 1020},
                      EndingCase{"CloseBoxAfterSpin", Way::CloseBox, Moment::AfterSpin, 0, 1020},
                      EndingCase{"CloseBoxMidSeries", Way::CloseBox, Moment::MidSeries, 0, 1120},
                      EndingCase{"ExitMenuMidSeries", Way::ExitMenu, Moment::MidSeries, 0, 1120},
                      EndingCase{"CloseBoxMidGamble", Way::CloseBox, Moment::MidGamble, 40, 980},
                      EndingCase{"CloseInHandlerMidSpin", Way::CloseInHandler, Moment::MidSpin, 0, 1020},
                      EndingCase{"CloseInHandlerMidSeries", Way::CloseInHandler, Moment::MidSeries, 0, 1120},
                      EndingCase{"CloseInHandlerMidGamble", Way::CloseInHandler, Moment::MidGamble, 40, 980},
                      EndingCase{"PlatformAsksMidSpin", Way::PlatformAsks, Moment::MidSpin, 0, 1020},
                      EndingCase{"PlatformAsksMidSeries", Way::PlatformAsks, Moment::MidSeries, 0, 1120},
                      EndingCase{"PlatformAsksMidGamble", Way::PlatformAsks, Moment::MidGamble, 40, 980}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(EndingTest, ARequestDuringTheReelsLandsThemAtOnce) {
  Script(kTwoScatters);
  platform.when = [this] { return m.form.reelPictureTop[1] != 0 && m.currentPlayer.gamesPlayed > 100; };
  platform.atRedraw = [this] { platform.endingRequested = true; };
  OnMainCommand(m, MainCommand::Play1);
  ASSERT_TRUE(platform.fired);
  // Every reel rests on its stop, as the last frame of a full animation leaves it.
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(m.form.reelPictureTop[static_cast<std::size_t>(r)], m.state.reelTop[static_cast<std::size_t>(r)]) << "reel " << r;
  EXPECT_EQ(platform.quitCount, 1);
}

TEST_F(EndingTest, ASecondRequestWhileEndingEndsOnlyOnce) {
  Script(kTwoScatters);
  platform.when = [this] { return m.currentPlayer.gamesPlayed > 100; };
  platform.atYield = [this] {
    OnMainCommand(m, MainCommand::CloseRequest);
    OnMainCommand(m, MainCommand::mnuexit);
  };
  OnMainCommand(m, MainCommand::Play1);
  EXPECT_EQ(platform.quitCount, 1);
  // No command starts once the game is ending.
  OnMainCommand(m, MainCommand::COINSIN);
  EXPECT_EQ(m.currentPlayer.credits, 1020);
}

}  // namespace
}  // namespace zibor
