// One paid spin from the press of a bet button to its presentation: the reels
// land with their sounds, then the winning line blinks, the WILD animates in
// its run, and the win counts up to the new credit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bets.h"
#include "machine/money.h"
#include "tests/support/sound_trace.h"
#include "tests/support/spin_machine.h"

namespace zibor {
namespace {

class SpinPresentationTest : public ::testing::Test, public testing::SpinMachine {
 protected:
  SpinPresentationTest() {
    PlayerRecord& p = m.currentPlayer;
    // A long history at a return of 50 %, which the return guard leaves alone.
    p.credits = 100;
    p.totalWagered = 100000;
    p.totalWon = 50000;
    p.gamesPlayed = 5000;
    p.reelSpeed = 1;
    p.winCounterMode = 1;
    ShowCredit(m);
  }
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }
};

TEST_F(SpinPresentationTest, AWildLineWinLandsBlinksAnimatesAndCountsUp) {
  // J T T P3 T / K W Q P2 P4 / T K P4 Q K at 20 lines and one coin a line:
  // T W T on line 5 (cells 3, 5, 7) pays 5, doubled by the WILD to 10.
  std::vector<std::array<int, 5>> frames;
  platform.onRedraw = [&] {
    frames.push_back({m.form.reelPictureTop[1], m.form.reelPictureTop[2], m.form.reelPictureTop[3],
                      m.form.reelPictureTop[4], m.form.reelPictureTop[5]});
  };
  platform.ScriptStops({2, 1, 2, 1, 1});
  PlayClick(m, 1);
  ASSERT_EQ(m.state.spinWin, 10);
  ASSERT_EQ(m.state.wildCell[2], 5);

  // The reels: 37 frames of phase 1 (reel 1 at stop 2), 48 of phases 2 to 5,
  // 13 of the last settle, ending on the stops; each reel sounds as it lands.
  const std::size_t animationFrames = 37 + 48 + 13;
  ASSERT_GE(frames.size(), animationFrames);
  const std::size_t last = frames.size() - 1;
  EXPECT_EQ(frames[last], (std::array<int, 5>{-3000, -1500, -3000, -1500, -1500}));
  EXPECT_EQ(platform.Now(), 37 * 14 + 12 * (16 + 18 + 19 + 19) + 13 * 10);
  EXPECT_EQ(testing::SoundsPlayed(m, platform),
            (std::vector<std::string>{"sndReelStop", "sndReelStop", "sndReelStop", "sndReelStop", "sndReelStop",
                                      "sndWin2"}));
  EXPECT_EQ(m.form.LABWIN.caption, "Good Luck") << "nothing counted before the timers run";
  EXPECT_EQ(m.form.PANELBANK.caption, "80");

  // The WILD holds its first frame before any timer ticks, so the line
  // display never uncovers a blank cell where the WILD stands.
  EXPECT_EQ(m.form.flasher[5].list, CellPictureList::ImageList2);
  EXPECT_EQ(m.form.flasher[5].picture, 1);
  EXPECT_EQ(m.form.flasher[7].picture, 19) << "cells without a WILD keep the blank picture";

  std::vector<std::string> counted, cells, firstShownWild;
  const auto handler = [&](TimerId id) {
    OnTimerTick(m, id);
    if (m.form.flasher[5].visible && firstShownWild.empty())
      firstShownWild.push_back((m.form.flasher[5].list == CellPictureList::ImageList2 ? "L2:" : "L1:") +
                               std::to_string(m.form.flasher[5].picture));
    if (id == TimerId::Timerwincounter) counted.push_back(m.form.LABWIN.caption + " / " + m.form.PANELBANK.caption);
    if (id == TimerId::Timer1) {
      std::string shown;
      for (int c : {3, 5, 7, 11, 15}) shown += m.form.flasher[At(c)].visible ? '#' : '.';
      cells.push_back(shown);
    }
  };
  platform.SetTimerHandler(handler);
  platform.RunFor(1000);

  // Three times as fast while the line is shown: 1, 4, 7, then the win and the credit.
  EXPECT_EQ(counted, (std::vector<std::string>{"1 / 80", "4 / 80", "7 / 80", "10 / 90"}));
  EXPECT_EQ(m.form.lblwin.caption, "$ 0.1");
  // Line 5's run of three: the WILD cell stays shown, the other two blink.
  ASSERT_GE(cells.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 4),
            (std::vector<std::string>{".#...", "###..", ".#...", "###.."}));
  EXPECT_EQ(firstShownWild, (std::vector<std::string>{"L2:1"})) << "the WILD is shown from the first tick";
  EXPECT_EQ(m.form.Lineflash[1].colour, (Rgb{0, 0, 255}));
  EXPECT_EQ(m.form.flasher[5].list, CellPictureList::ImageList2) << "the WILD animation runs in its cell";
  EXPECT_GE(m.form.flasher[5].picture, 2);
  EXPECT_TRUE(m.Timer4.Enabled());
  EXPECT_FALSE(m.Timer2.Enabled()) << "no SCATTER to animate";
}

}  // namespace
}  // namespace zibor
