// The ball's run round the wheel: the frames, their pauses, the sounds, and the
// ball that stays on the wheel.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "gamble/ball_draw.h"
#include "gamble/gamble.h"
#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

using GambleTest = testing::MachineTest;

struct RunCase {
  BetColour colour;
  int drawn;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << (c.colour == BetColour::Red ? "red" : "black") << ", ball drawn " << c.drawn;
}

std::string RunName(const ::testing::TestParamInfo<RunCase>& info) {
  return std::string(info.param.colour == BetColour::Red ? "Red" : "Black") + "Drawn" +
         std::to_string(info.param.drawn);
}

std::vector<RunCase> AllRuns() {
  std::vector<RunCase> runs;
  for (BetColour colour : {BetColour::Red, BetColour::Black})
    for (int drawn = 1; drawn <= 16; ++drawn) runs.push_back({colour, drawn});
  return runs;
}

class BallRun : public GambleTest, public ::testing::WithParamInterface<RunCase> {
 protected:
  void SetUp() override {
    AfterPaidSpin(1250, 250, 250);
    DoublebuttonClick(m);
    platform.pauses.clear();
    // Every pause redraws first: note which balls the window shows and whether
    // a second bet could be started.
    platform.onRedraw = [this] {
      frames.push_back(VisibleBalls());
      anyPanelButtonEnabled = anyPanelButtonEnabled || m.form.betred.enabled || m.form.betblack.enabled ||
                              m.form.cancelbet.enabled || m.form.doublebutton.enabled;
    };
  }
  std::vector<std::vector<int>> frames;
  bool anyPanelButtonEnabled = false;
};

TEST_P(BallRun, LapsRunOutPausesAndOutcome) {
  const RunCase& c = GetParam();
  const BetRule& rule = c.colour == BetColour::Red ? kRedBet : kBlackBet;
  const int p = FinalBallPosition(c.drawn);
  const bool won = ColourOfPosition(p) == c.colour;
  const std::size_t wavesBefore = platform.waves.size();
  const std::int64_t startMs = platform.Now();

  platform.ScriptRandom({static_cast<std::uint64_t>(c.drawn - 1)});
  if (c.colour == BetColour::Red)
    BetredClick(m);
  else
    BetblackClick(m);

  // Odd draws roll on to the next sector middle.
  EXPECT_EQ(p % 2, 0);
  EXPECT_EQ(p, c.drawn + c.drawn % 2);

  // The frames: one ball at a time, lap after lap, then the run-out to p.
  std::vector<int> expectedPauses;
  std::vector<std::vector<int>> expectedFrames;
  for (int lap = 1; lap <= rule.laps; ++lap)
    for (int i = 1; i <= 16; ++i) {
      expectedPauses.push_back(rule.lapPauseFactor * lap);
      expectedFrames.push_back({i});
    }
  for (int i = 1; i <= p; ++i) {
    expectedPauses.push_back(rule.runPauseFactor * i);
    expectedFrames.push_back({i});
  }
  if (!won) {
    expectedPauses.push_back(rule.lossPauseMs);
    expectedFrames.push_back({p});  // the losing sound's pause shows the ball where it stopped
  }
  EXPECT_EQ(platform.pauses, expectedPauses);
  EXPECT_EQ(frames, expectedFrames);
  EXPECT_FALSE(anyPanelButtonEnabled) << "no second bet while the ball runs";

  // The summed frame pauses of the game's formulas.
  const int framePauses = std::accumulate(platform.pauses.begin(), platform.pauses.end(), 0) -
                          (won ? 0 : rule.lossPauseMs);
  const int formula = c.colour == BetColour::Red ? 3520 + 5 * p * (p + 1) : 1920 + 10 * p * (p + 1);
  EXPECT_EQ(framePauses, formula);
  EXPECT_EQ(platform.Now() - startMs, framePauses + (won ? 0 : rule.lossPauseMs));

  EXPECT_EQ(VisibleBalls(), std::vector<int>{p});
  EXPECT_EQ(SoundsPlayed(wavesBefore), std::vector<Sound>{won ? rule.winSound : Sound::sndGambleLost});
  EXPECT_EQ(m.form.pandoubleVisible, won);
  EXPECT_EQ(m.form.betred.enabled, won);
  EXPECT_EQ(m.form.betblack.enabled, won);
  EXPECT_EQ(m.form.cancelbet.enabled, won);
  EXPECT_EQ(m.state.gambleStake, won ? 500 : 250);
  if (!won) {
    EXPECT_EQ(m.form.LABWIN.caption, rule.lossText);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDraw, BallRun, ::testing::ValuesIn(AllRuns()), RunName);

TEST_F(GambleTest, ALostBetPausesAfterItsSoundThenClosesThePanel) {
  AfterPaidSpin(1250, 250, 250);
  DoublebuttonClick(m);
  platform.ScriptRandom({1});  // ball 2, black
  platform.events.clear();
  BetredClick(m);
  // The tail of the run: the last frame, then the losing sound and its pause.
  const std::vector<std::string> tail(platform.events.end() - 6, platform.events.end());
  const std::vector<std::string> expected = {"yield", "redraw", "pause 20", "play", "redraw", "pause 1500"};
  EXPECT_EQ(tail, expected);
  EXPECT_FALSE(m.form.pandoubleVisible);
  EXPECT_TRUE(m.form.keyPreview);
}

TEST_F(GambleTest, EachFrameOfTheBallYieldsAsAFrameSoItKeepsItsSchedule) {
  // On the desktop a plain yield would start each frame's pause afresh, adding
  // every frame's painting to the run.
  AfterPaidSpin(1250, 250, 250);
  DoublebuttonClick(m);
  const int yieldsBefore = platform.yieldCount;
  platform.ScriptRandom({15});  // ball 16, red
  BetredClick(m);
  EXPECT_EQ(platform.frameYieldCount, 16 * kRedBet.laps + 16);
  EXPECT_EQ(platform.yieldCount - yieldsBefore, platform.frameYieldCount) << "no other yield in a bet";
}

TEST_F(GambleTest, TheLastBallStaysOnTheWheelUntilTheNextBet) {
  AfterPaidSpin(1250, 250, 250);
  DoublebuttonClick(m);
  platform.ScriptRandom({5});  // ball 6, black
  BetredClick(m);
  ASSERT_FALSE(m.form.pandoubleVisible);

  // A later win opens the gamble again: ball 6 is still there.
  AfterPaidSpin(1100, 100, 350);
  DoublebuttonClick(m);
  EXPECT_EQ(VisibleBalls(), std::vector<int>{6});

  // The next bet takes it away before the first frame.
  std::vector<std::vector<int>> frames;
  platform.onRedraw = [&] { frames.push_back(VisibleBalls()); };
  platform.ScriptRandom({9});  // ball 10, black
  BetblackClick(m);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front(), std::vector<int>{1});
  EXPECT_EQ(VisibleBalls(), std::vector<int>{10});
}

TEST_F(GambleTest, OpeningStopsThePresentationAndLocksTheSpin) {
  AfterPaidSpin(1250, 250, 250);
  m.form.flasher[3].visible = true;
  m.Timer1.SetEnabled(true);
  m.Timer2.SetEnabled(true);
  m.Timer4.SetEnabled(true);
  m.Timerwincounter.SetEnabled(true);
  m.form.keyPreview = true;
  const int stopsBefore = platform.stopWaveCount;

  DoublebuttonClick(m);
  EXPECT_EQ(platform.stopWaveCount, stopsBefore + 1);
  EXPECT_FALSE(m.form.keyPreview);
  EXPECT_FALSE(m.form.flasher[3].visible);
  EXPECT_FALSE(m.Timer1.Enabled() || m.Timer2.Enabled() || m.Timer4.Enabled() || m.Timerwincounter.Enabled());
  EXPECT_FALSE(m.form.doublebutton.enabled);
  EXPECT_FALSE(m.form.COINSIN.enabled);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(m.form.play[static_cast<std::size_t>(i)].enabled);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(m.form.payline[static_cast<std::size_t>(i)].enabled);
  EXPECT_TRUE(m.form.pandoubleVisible);
  EXPECT_TRUE(m.form.betred.enabled && m.form.betblack.enabled && m.form.cancelbet.enabled);

  // A second click cannot take the stake twice.
  DoublebuttonClick(m);
  EXPECT_EQ(m.currentPlayer.credits, 1000);
}

TEST_F(GambleTest, TakeWinPlaysItsSoundWithoutStoppingTheOneBefore) {
  AfterPaidSpin(1250, 250, 250);
  DoublebuttonClick(m);
  platform.ScriptRandom({3});  // ball 4, red
  BetredClick(m);
  const int stopsBefore = platform.stopWaveCount;
  const std::size_t wavesBefore = platform.waves.size();
  CancelbetClick(m);
  EXPECT_EQ(platform.stopWaveCount, stopsBefore);
  EXPECT_EQ(SoundsPlayed(wavesBefore), std::vector<Sound>{Sound::sndWin2});
  EXPECT_EQ(m.form.lblwin.caption, "$ 5");
}

}  // namespace
}  // namespace zibor
