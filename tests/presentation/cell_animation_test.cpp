/*
 * Checks the SCATTER and WILD cell animations on the virtual clock. A test places symbols in
 * scatterCell or wildCell, calls ResetCellAnimations, switches on Timer2 for SCATTERs or Timer4
 * for WILDs, and samples the flasher pictures after each tick of that timer through the fixture's
 * afterTick hook. The checks cover each kind's frame order and looping, a reset that starts both
 * at frame 2 again, and a winning-line display that uncovers only the WILD inside its shown run.
 */
#include "presentation/cell_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/line_display.h"
#include "tests/presentation/presentation_fixture.h"

namespace zibor {
namespace {

// A cell picture as "L1:7 shown", "L2:12 hidden", "L1:19 hidden" (the blank).
std::string Describe(const CellPicture& c) {
  return std::string(c.list == CellPictureList::ImageList1 ? "L1:" : "L2:") + std::to_string(c.picture) +
         (c.visible ? " shown" : " hidden");
}

class CellAnimationTest : public testing::PresentationTest {
 protected:
  // Runs `timer` for n ticks, describing `cells` after each.
  std::vector<std::vector<std::string>> Run(TimerId timer, int n, const std::vector<int>& cells) {
    std::vector<std::vector<std::string>> seen;
    // Only ticks of the timer under test are recorded, and at most n of them.
    afterTick = [&](TimerId id) {
      if (id != timer || static_cast<int>(seen.size()) >= n) return;
      std::vector<std::string> row;
      for (int c : cells) row.push_back(Describe(m.form.flasher[At(c)]));
      seen.push_back(row);
    };
    // Advances the clock 1 ms at a time; the guard ends the loop if the timer never reaches n
    // ticks.
    for (int guard = 0; guard < 100000 && static_cast<int>(seen.size()) < n; ++guard) platform.RunFor(1);
    // Cleared so the handler does not outlive the locals it captures by reference.
    afterTick = nullptr;
    return seen;
  }
};

TEST_F(CellAnimationTest, ScatterCellsLoopThroughEighteenFramesFromFrameTwo) {
  // Cells 2 and 11 hold a SCATTER; cell 5, sampled too, holds none and keeps the hidden blank.
  m.state.scatterCell[1] = 2;
  m.state.scatterCell[4] = 11;
  ResetCellAnimations(m);
  m.Timer2.SetEnabled(true);
  const auto seen = Run(TimerId::Timer2, 21, {2, 11, 5});
  ASSERT_EQ(seen.size(), 21u);
  // Frames 2 to 18 are seventeen ticks, then the loop wraps to 1 for four more, 21 in all.
  const int frames[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3, 4};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const std::string frame = "L1:" + std::to_string(frames[i]) + " shown";
    EXPECT_EQ(seen[i], (std::vector<std::string>{frame, frame, "L1:19 hidden"})) << i;
  }
  // The third Timer2 tick runs at 300 ms on the virtual clock.
  EXPECT_EQ(TickTimes(TimerId::Timer2).at(2), 300);
}

TEST_F(CellAnimationTest, WildCellsRunTwentyFramesThenLoopTheLastTenWithoutShowingThemselves) {
  m.state.wildCell[2] = 5;
  m.state.wildCell[3] = 7;
  m.form.flasher[5].visible = true;  // uncovered by the winning-line display
  ResetCellAnimations(m);
  m.Timer4.SetEnabled(true);
  const auto seen = Run(TimerId::Timer4, 31, {5, 7});
  ASSERT_EQ(seen.size(), 31u);
  std::vector<int> frames;
  for (int f = 2; f <= 20; ++f) frames.push_back(f);
  // Nineteen frames from 2 to 20, then 11 to 20 and again 11 and 12, which makes 31 ticks.
  for (int f = 11; f <= 20; ++f) frames.push_back(f);
  frames.push_back(11);
  frames.push_back(12);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const std::string frame = "L2:" + std::to_string(frames[i]);
    // The picture changes but visibility does not: cell 5 stays shown as set above, cell 7 stays
    // hidden.
    EXPECT_EQ(seen[i], (std::vector<std::string>{frame + " shown", frame + " hidden"})) << i;
  }
  EXPECT_EQ(TickTimes(TimerId::Timer4).at(3), 300);
}

TEST_F(CellAnimationTest, TheNextSpinStartsItsAnimationsAtFrameTwoAgain) {
  m.state.scatterCell[3] = 8;
  m.state.wildCell[1] = 2;
  ResetCellAnimations(m);
  m.Timer2.SetEnabled(true);
  m.Timer4.SetEnabled(true);
  platform.RunFor(1000);
  // The animations must have moved on, so a return to frame 2 can be seen.
  ASSERT_NE(m.state.scatterFrame, 1);
  ResetCellAnimations(m);
  std::string scatter, wild;
  afterTick = [&](TimerId id) {
    if (id == TimerId::Timer2 && scatter.empty()) scatter = Describe(m.form.flasher[8]);
    if (id == TimerId::Timer4 && wild.empty()) wild = Describe(m.form.flasher[2]);
  };
  platform.RunFor(100);
  EXPECT_EQ(scatter, "L1:2 shown");
  EXPECT_EQ(wild, "L2:2 hidden");
}

TEST_F(CellAnimationTest, AWildOutsideTheShownRunIsNeverUncovered) {
  // Line 2 (cells 1, 6, 7, 12, 13) pays a run of 2 with the WILD on reel 2;
  // the WILD on reel 3 is not part of the run.
  m.state.lineWon[2] = 20;
  m.state.bestCount[2] = 2;
  m.state.wildCell[2] = 6;
  m.state.wildCell[3] = 7;
  ResetCellAnimations(m);
  m.Timer4.SetEnabled(true);
  StartLineDisplay(m);
  std::vector<std::string> seven, six;
  // Records after every tick of any timer, so six and seven line up index for index with ticks.
  afterTick = [&](TimerId) {
    six.push_back(Describe(m.form.flasher[6]));
    seven.push_back(Describe(m.form.flasher[7]));
  };
  platform.RunFor(3000);
  ASSERT_GT(seven.size(), 20u);
  for (const std::string& s : seven) EXPECT_NE(s.find("hidden"), std::string::npos) << s;
  EXPECT_EQ(seven.back().substr(0, 3), "L2:");
  // The WILD of the run shows from the display's first tick on.
  const auto firstLineTick = [&] {
    for (std::size_t i = 0; i < ticks.size(); ++i)
      if (ticks[i].timer == TimerId::Timer1) return i;
    return ticks.size();
  }();
  ASSERT_LT(firstLineTick, six.size());
  for (std::size_t i = firstLineTick; i < six.size(); ++i) EXPECT_NE(six[i].find("shown"), std::string::npos) << i;
}

}  // namespace
}  // namespace zibor
