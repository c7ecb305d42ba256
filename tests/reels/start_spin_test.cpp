/*
 * Tests of StartSpin and DrawStop on a SpinMachine fixture. Each test scripts the platform's stops
 * or raw random words, runs one spin and checks the state and form left behind. One test fills
 * both with leftovers of an earlier spin to show that the reset clears them. Others trace the
 * order of the five draws, check the scatter count, cells and pay, and check that DrawStop returns
 * each scripted stop.
 */
#include "game/start_spin.h"

#include <gtest/gtest.h>

#include "game/bets.h"
#include "reels/stop_draw.h"
#include "tests/support/spin_machine.h"

namespace zibor {
namespace {

using testing::SpinMachine;

class StartSpinTest : public ::testing::Test, public SpinMachine {
 protected:
  StartSpinTest() {
    m.currentPlayer.credits = 1000;
    m.currentPlayer.totalWagered = 100000;
    m.currentPlayer.totalWon = 10000;  // a return of 10 %: the guard lets every outcome stand
    m.state.betPerLine = 1;
  }
};

// Every leftover is set to a value the new spin cannot set again, because the scripted stops pay
// nothing and show no WILD or SCATTER; anything still set afterwards was not reset.
TEST_F(StartSpinTest, TheResetClearsWhatTheLastSpinLeft) {
  MachineState& s = m.state;
  s.lineHits[0][1] = 51;
  s.wildOnLine[9] = 20;
  s.scatterCount = 3;
  s.wildCell[2] = 5;
  for (auto& marker : m.form.l) marker.visible = false;
  for (auto& line : m.form.Lineflash) line.visible = true;
  for (auto& cell : m.form.flasher) cell = {true, CellPictureList::ImageList2, 3};
  m.form.doublebutton.enabled = true;
  m.form.SSPanel1Visible = true;
  // Stops 2, 3, 2, 1, 1 pay nothing and show no WILD or SCATTER.
  platform.ScriptStops({2, 3, 2, 1, 1});
  StartSpin(m);
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(m.form.l[static_cast<std::size_t>(n)].visible) << n;
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(m.form.Lineflash[static_cast<std::size_t>(i)].visible) << i;
  for (int c = 1; c <= 15; ++c) {
    const CellPicture& cell = m.form.flasher[static_cast<std::size_t>(c)];
    EXPECT_FALSE(cell.visible) << c;
    EXPECT_EQ(cell.list, CellPictureList::ImageList1) << c;
    EXPECT_EQ(cell.picture, 19) << c;
  }
  EXPECT_FALSE(m.form.doublebutton.enabled);
  EXPECT_FALSE(m.form.SSPanel1Visible);
  EXPECT_EQ(s.scatterCount, 0);
  EXPECT_EQ(s.wildCell, (std::array<std::int16_t, 6>{}));
  EXPECT_EQ(s.wildOnLine, (std::array<std::int16_t, 21>{}));
  EXPECT_EQ(s.lineHits[0][1], 0) << "PIC1 is nowhere on line 1 now";
}

TEST_F(StartSpinTest, EachReelTakesOneDrawInTurn) {
  // Reel 3's first word lies in the last partial bucket and is drawn again.
  platform.ScriptRandom({0, 21, UINT64_MAX, 10, 6, 8});
  StartSpin(m);
  // Reels 1 and 2 take words 0 and 21 (stops 1 and 22). Reel 3 rejects UINT64_MAX and takes 10
  // (stop 11). Reels 4 and 5 take 6 and 8 (stops 7 and 9). Index 0 stays 0.
  EXPECT_EQ(m.state.reelStop, (std::array<std::int16_t, 6>{0, 1, 22, 11, 7, 9}));
  // Each top is -1500 per stop, so stop 11 gives -16500 and stop 22 gives -33000.
  EXPECT_EQ(m.state.reelTop, (std::array<std::int32_t, 6>{0, -1500, -33000, -16500, -10500, -13500}));
  // Nothing is left over, so exactly the six scripted words were drawn.
  EXPECT_EQ(platform.ScriptedRandomLeft(), 0u);
}

TEST_F(StartSpinTest, FiveScattersAtStops1_9_1_7_9) {
  platform.ScriptStops({1, 9, 1, 7, 9});
  StartSpin(m);
  EXPECT_EQ(m.state.scatterCount, 5);
  EXPECT_EQ(m.state.scatterCell, (std::array<std::int16_t, 6>{0, 1, 6, 7, 12, 13}));
  // No line pays (reel 2 shows none of reel 1's symbols): five SCATTERs pay 50 x 20.
  EXPECT_EQ(m.state.spinWin, 1000);
}

TEST_F(StartSpinTest, DrawStopTakesThePlatformsBits) {
  for (int stop = 1; stop <= 22; ++stop) {
    platform.ScriptStops({stop});
    EXPECT_EQ(DrawStop(platform), stop);
  }
}

}  // namespace
}  // namespace zibor
