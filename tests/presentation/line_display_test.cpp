/*
 * Checks the winning-line display driven by Timer1; the fixture records after each Timer1 tick
 * which line is shown, whether its strokes or its marker are visible, and which of the 15 cells
 * are shown. Each winning line gets nine ticks that alternate off and on and end off, lines that
 * did not win or are not played are skipped, and a new display resumes from the saved displayLine
 * and displayTick. Further tests cover tick timing and platform events, stroke positions against
 * kLineGeometry, a payline choice mid-display, and switching off when nothing is to be shown.
 */
#include "presentation/line_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bets.h"
#include "presentation/line_geometry.h"
#include "tests/presentation/presentation_fixture.h"

namespace zibor {
namespace {

// One tick of the display as the player sees it after the tick.
struct Shown {
  int line;
  bool strokes;  // the six strokes
  bool marker;   // l(line)
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "{line " << s.line << (s.strokes ? " strokes on" : " strokes off") << (s.marker ? " marker on}" : " marker off}");
}

class LineDisplayTest : public testing::PresentationTest {
 protected:
  LineDisplayTest() {
    afterTick = [this](TimerId id) {
      // A tick after which Timer1 is off is not recorded, so the tick that switches the display
      // off leaves no entry.
      if (id != TimerId::Timer1 || !m.Timer1.Enabled()) return;
      const int line = m.state.displayLine;
      shown.push_back({line, m.form.Lineflash[1].visible, m.form.l[At(line)].visible});
      std::string cells;
      // Cells 1 to 15 as one string of marks, the form the expectations use.
      for (int c = 1; c <= 15; ++c) cells += m.form.flasher[At(c)].visible ? '#' : '.';
      cellsShown.push_back(cells);
    };
  }
  void Win(int line, int run) {
    // A non-zero lineWon marks the line as won; bestCount is the length of the run whose cells
    // blink.
    m.state.lineWon[At(line)] = 10;
    m.state.bestCount[At(line)] = static_cast<std::int16_t>(run);
  }
  // Runs the display for n ticks of Timer1.
  void RunTicks(int n) {
    const std::size_t want = shown.size() + static_cast<std::size_t>(n);
    // Stops at n new ticks, when Timer1 is switched off, or after 100000 ms.
    for (int guard = 0; guard < 100000 && shown.size() < want && m.Timer1.Enabled(); ++guard) platform.RunFor(1);
  }

  std::vector<Shown> shown;
  std::vector<std::string> cellsShown;  // flasher(1..15): '#' shown, '.' hidden
};

std::vector<Shown> Rhythm(int line, const std::vector<int>& phases) {
  std::vector<Shown> out;
  // Phase 1 is an on tick, strokes shown and marker hidden; phase 0 the reverse.
  for (int p : phases) out.push_back({line, p == 1, p == 0});
  return out;
}

TEST_F(LineDisplayTest, TwoWinningLinesTakeNineTicksEachAndTheLinesBetweenAreSkipped) {
  Win(3, 3);
  Win(17, 4);
  StartLineDisplay(m);
  RunTicks(27);
  std::vector<Shown> expected = Rhythm(3, {0, 1, 0, 1, 0, 1, 0, 1, 0});  // a fresh display starts off
  for (const auto& s : Rhythm(17, {1, 0, 1, 0, 1, 0, 1, 0, 0})) expected.push_back(s);
  for (const auto& s : Rhythm(3, {1, 0, 1, 0, 1, 0, 1, 0, 0})) expected.push_back(s);
  EXPECT_EQ(shown, expected);
  // The first tick comes 50 ms after the start, the others every 150 ms, held by the pause.
  const auto times = TickTimes(TimerId::Timer1);
  ASSERT_GE(times.size(), 27u);
  // Tick i runs at 50 + 150 i: the 27th, i = 26, at 3950 ms.
  for (std::size_t i = 0; i < 27; ++i) EXPECT_EQ(times[i], 50 + 150 * static_cast<std::int64_t>(i)) << i;
}

TEST_F(LineDisplayTest, EachTickDrawsTheLineYieldsThenPausesForAHundredAndFiftyMs) {
  Win(5, 3);
  StartLineDisplay(m);
  platform.events.clear();
  platform.RunFor(50);
  EXPECT_EQ(platform.events, (std::vector<std::string>{"tick Timer1", "yield", "redraw", "pause 150", "redraw"}));
  // The 150 ms pause runs inside the tick, so the clock stands at 50 + 150 = 200 after only 50 ms
  // were asked for.
  EXPECT_EQ(platform.Now(), 200);
}

TEST_F(LineDisplayTest, StrokesTakeTheLinesEndsAndColour) {
  for (int line = 1; line <= 20; ++line) {
    SCOPED_TRACE(line);
    m.state.lineWon = {};
    Win(line, 3);
    // Timer1 off and the saved position cleared make each line a fresh start whose first tick is
    // off.
    m.Timer1.SetEnabled(false);
    m.state.displayTick = 0;
    m.state.displayLine = 0;
    StartLineDisplay(m);
    RunTicks(2);  // off, then on
    const LineGeometry& g = kLineGeometry[At(line - 1)];
    for (int i = 1; i <= 6; ++i) {
      const LineControl& s = m.form.Lineflash[At(i)];
      const Stroke& e = g.strokes[At(i - 1)];
      EXPECT_EQ((std::array<int, 4>{s.x1, s.y1, s.x2, s.y2}), (std::array<int, 4>{e.x1, e.y1, e.x2, e.y2})) << i;
      EXPECT_EQ(s.colour, g.colour);
      EXPECT_TRUE(s.visible);
    }
    // On an on tick the line's marker is hidden.
    EXPECT_FALSE(m.form.l[At(line)].visible);
  }
  // Two strokes checked against the line table by hand: line 1 lays its
  // segments out in its own order, line 15 too.
  m.state.lineWon = {};
  Win(15, 3);
  m.Timer1.SetEnabled(false);
  StartLineDisplay(m);
  RunTicks(2);
  // Fixed numbers rather than values read from kLineGeometry, so the table itself is checked.
  EXPECT_EQ(m.form.Lineflash[4].x1, 570);
  EXPECT_EQ(m.form.Lineflash[4].y2, 3090);
  EXPECT_EQ(m.form.Lineflash[5].x2, 7350);
  EXPECT_EQ(m.form.Lineflash[1].colour, (Rgb{128, 64, 64}));
}

TEST_F(LineDisplayTest, ARunOfThreeBlinksItsThreeCellsOnly) {
  Win(4, 3);  // cells 1, 5, 9, 11, 13
  StartLineDisplay(m);
  RunTicks(9);
  const std::vector<std::string> expected = {
      "...............", "#...#...#......", "...............", "#...#...#......", "...............",
      "#...#...#......", "...............", "#...#...#......", "...............",
  };
  // Cells 1, 5 and 9 light together on each on tick; cells 11 and 13, past the run, stay dark.
  EXPECT_EQ(cellsShown, expected);
}

TEST_F(LineDisplayTest, AWildInTheShownRunStaysCoveredWhileTheOtherCellsBlink) {
  Win(1, 4);                 // cells 2, 5, 8, 11
  m.state.wildCell[2] = 5;   // reel 2, middle row
  m.state.wildCell[5] = 14;  // beyond the run: left alone
  StartLineDisplay(m);
  RunTicks(4);
  // Cell 5, the WILD in the run, is shown on every tick while 2, 8 and 11 blink; cell 14 is never
  // shown.
  EXPECT_EQ(cellsShown, (std::vector<std::string>{"....#..........", ".#..#..#..#....", "....#..........",
                                                  ".#..#..#..#...."}));
}

TEST_F(LineDisplayTest, TheNinthTickLeavesTheMarkerShownAndTheStrokesAndCellsOff) {
  // A line entered in either phase ends off: with one winning line the ninth
  // tick follows an on tick the first time round and an off tick the second.
  Win(12, 5);
  StartLineDisplay(m);
  RunTicks(18);
  // Zero-based, so 8 and 17 are the ninth tick of each round.
  for (std::size_t tick : {8u, 17u}) {
    SCOPED_TRACE(tick);
    EXPECT_EQ(shown[tick], (Shown{12, false, true}));
    EXPECT_EQ(cellsShown[tick], "...............");
  }
  // The eighth tick is on in the first round and off in the second, yet both ninth ticks end off.
  EXPECT_EQ(shown[7], (Shown{12, true, false}));
  EXPECT_EQ(shown[16], (Shown{12, false, true}));
}

struct ResumeCase {
  const char* name;
  // The saved position the new display resumes from: the line and how many of its nine ticks were
  // shown.
  std::int16_t displayLine, displayTick;
  std::vector<int> winners;
  // Lines played, which bounds the lines the display may show.
  std::int16_t linesPlayed;
  std::vector<int> lines;  // the line of each tick
};

TEST_F(LineDisplayTest, ANewDisplayResumesWhereTheLastStopped) {
  const ResumeCase cases[] = {
      {"the same line won again: the rest of its nine ticks", 6, 5, {6, 9}, 20, {6, 6, 6, 6, 9, 9}},
      {"the shown line did not win: on to the next winner", 6, 5, {2, 9}, 20, {9, 9}},
      {"past the last winner: wrap to line 1", 14, 3, {2, 9}, 20, {2, 2}},
      {"fewer lines played now: start again at line 1", 18, 2, {4}, 10, {4, 4}},
      {"a line past the lines played is not shown", 3, 9, {3, 9}, 5, {3, 3, 3}},
      {"start-up", 0, 0, {1}, 1, {1, 1, 1}},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Timer1 off before each case so StartLineDisplay starts afresh from the saved position.
    m.Timer1.SetEnabled(false);
    shown.clear();
    m.state.lineWon = {};
    for (int line : c.winners) Win(line, 3);
    m.state.linesPlayed = c.linesPlayed;
    m.state.displayLine = c.displayLine;
    m.state.displayTick = c.displayTick;
    StartLineDisplay(m);
    RunTicks(static_cast<int>(c.lines.size()));
    std::vector<int> lines;
    for (const Shown& s : shown) lines.push_back(s.line);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(LineDisplayTest, StartingADisplayThatRunsKeepsItsPhase) {
  Win(7, 3);
  StartLineDisplay(m);
  RunTicks(1);
  // After one tick of a fresh display the phase is off.
  ASSERT_EQ(m.state.blinkPhase, 0);
  StartLineDisplay(m);  // already on: no fresh off tick
  RunTicks(1);
  // A second start neither resets the tick count nor adds an off tick: the next tick is on and is
  // the second.
  EXPECT_EQ(shown.back(), (Shown{7, true, false}));
  EXPECT_EQ(m.state.displayTick, 2);
}

TEST_F(LineDisplayTest, ALineChoiceMakesTheNextTickOffWhicheverTickItFollows) {
  // With 20 lines played the player chooses 10 lines after some tick of the
  // display; the blink starts again from off. A ninth tick is off anyway, and
  // the tick after it begins the next nine.
  struct Case {
    const char* name;
    std::vector<int> winners;
    int ticksBefore;
    std::vector<Shown> next;  // the two ticks after the choice
  };
  const Shown off3{3, false, true}, on3{3, true, false};
  const Case cases[] = {
      {"after tick 1", {3}, 1, {off3, on3}},
      {"after tick 2", {3}, 2, {off3, on3}},
      {"after tick 3", {3}, 3, {off3, on3}},
      {"after tick 4", {3}, 4, {off3, on3}},
      {"after tick 5", {3}, 5, {off3, on3}},
      {"after tick 6", {3}, 6, {off3, on3}},
      {"after tick 7: then the ninth tick", {3}, 7, {off3, off3}},
      {"after tick 8: the ninth, then line 3 afresh", {3}, 8, {off3, on3}},
      {"the line shown is no longer played: on to line 3, off first", {3, 17}, 9 + 4, {off3, on3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.Timer1.SetEnabled(false);
    m.state.lineWon = {};
    for (int line : c.winners) Win(line, 3);
    m.state.displayLine = 0;
    m.state.displayTick = 0;
    PaylineClick(m, 5);
    StartLineDisplay(m);
    RunTicks(c.ticksBefore);
    // The choice is made between ticks while Timer1 keeps running.
    PaylineClick(m, 3);
    ASSERT_EQ(m.state.linesPlayed, 10);
    shown.clear();
    RunTicks(2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown, c.next);
    EXPECT_EQ(cellsShown[cellsShown.size() - 2], "...............") << "the run cells uncovered";
  }
}

TEST_F(LineDisplayTest, WithNoWinningLinePlayedTheFirstTickSwitchesTheDisplayOff) {
  struct Case {
    const char* name;
    int line;
    std::int16_t linesPlayed;
  };
  const Case cases[] = {{"only SCATTERs paid", 0, 20}, {"a line beyond the lines played", 9, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.state.lineWon = {};
    if (c.line > 0) Win(c.line, 3);
    m.state.linesPlayed = c.linesPlayed;
    // A copy of the form so the strokes can be compared with their state before the display.
    const MainForm before = m.form;
    StartLineDisplay(m);
    platform.events.clear();
    platform.RunFor(500);
    EXPECT_FALSE(m.Timer1.Enabled());
    // One tick, then Timer1 disarms; no yield and no pause as an ordinary tick has.
    EXPECT_EQ(platform.events, (std::vector<std::string>{"tick Timer1", "disarm Timer1", "redraw"}));
    EXPECT_EQ(m.form.Lineflash[1].visible, before.Lineflash[1].visible);
    EXPECT_TRUE(m.form.l[At(c.line > 0 ? c.line : 1)].visible);
  }
}

TEST_F(LineDisplayTest, TheOuterStrokesStandAtTheRowsOfTheLinesEndCells) {
  // Rows by cell number: down reel 1, up reel 2, ..., down reel 5.
  const auto rowHeight = [](int cell) {
    // Reels alternate direction: cell 5 is reel 1, index 1, so row 2 - 1 = 1 at 3090; cell 4 gives
    // row 2 at 4440.
    const int reel = (cell - 1) / 3, index = (cell - 1) % 3;
    const int row = reel % 2 == 0 ? index : 2 - index;
    return std::array<int, 3>{1710, 3090, 4440}[At(row)];
  };
  for (int line = 1; line <= 20; ++line) {
    SCOPED_TRACE(line);
    const LineGeometry& g = kLineGeometry[At(line - 1)];
    int left = 0, right = 0;
    // A stroke lying wholly at x <= 840 is the left end stroke and one wholly at x >= 8760 the
    // right; each must be flat at the row of the line's first or last cell.
    for (const Stroke& s : g.strokes) {
      if (std::max(s.x1, s.x2) <= 840) {
        ++left;
        EXPECT_EQ(s.y1, rowHeight(g.cells[0]));
        EXPECT_EQ(s.y2, rowHeight(g.cells[0]));
      }
      if (std::min(s.x1, s.x2) >= 8760) {
        ++right;
        EXPECT_EQ(s.y1, rowHeight(g.cells[4]));
        EXPECT_EQ(s.y2, rowHeight(g.cells[4]));
      }
    }
    // Exactly one end stroke on each side of every line.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
  }
}

}  // namespace
}  // namespace zibor
