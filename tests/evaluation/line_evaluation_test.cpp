#include "evaluation/line_evaluation.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/reels/reel_fixtures.h"

namespace zibor {
namespace {

using testing::EveryLineShows;
using testing::OutcomeOf;
using testing::ParseGrid;

struct LinePayCase {
  const char* line;
  std::int16_t betPerLine;
  std::int32_t coins;
  std::int16_t bestCount;
};

void PrintTo(const LinePayCase& c, std::ostream* os) { *os << '"' << c.line << "\" at " << c.betPerLine; }

class LinePays : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(LinePays, PayTheLineInTheEvaluationOrder) {
  const LinePayCase& c = GetParam();
  const SpinOutcome o = OutcomeOf(EveryLineShows(c.line));
  std::int16_t bestCount = 0, lineWon = 0;
  const std::int32_t won = PayLine(o.lineHits, 7, o.wildOnLine[7] != 0, c.betPerLine, bestCount, lineWon);
  EXPECT_EQ(won, c.coins);
  EXPECT_EQ(bestCount, c.bestCount);
  EXPECT_EQ(lineWon, c.coins > 0 ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinePays,
    ::testing::Values(
        // PIC3 pays 5 (sum 15), PIC1 1000 (sum 31), PIC2's run of 2 is then skipped; doubled.
        LinePayCase{"W W P1 P1 K", 1, 2010, 4},
        LinePayCase{"W W P1 P1 K", 3, 6030, 4},
        // Every symbol pays its run of five, doubled.
        LinePayCase{"W W W W W", 1, 9300, 5},
        LinePayCase{"P1 P1 P1 P1 P1", 20, 40000, 5},
        // The largest line pay: 2 x 20 x 2000.
        LinePayCase{"P1 P1 P1 P1 W", 20, 80000, 5},
        // PIC3, PIC1, PIC2 pay 5 each, KING 10; QUEEN, TEN, PIC4, JACK runs of 2 pay nothing.
        LinePayCase{"W W K Q T", 1, 50, 3},
        // PIC3 pays 100; PIC1 and PIC2 (run 3) are skipped; TEN, KING, QUEEN, PIC4, JACK pay 5, 10, 10, 20, 5.
        LinePayCase{"W W W P3 T", 1, 300, 3},
        // The WILD on reel 5 is not in the JACK run but still doubles it.
        LinePayCase{"J J J Q W", 1, 10, 3},
        LinePayCase{"J J J Q K", 2, 10, 3},
        // Equal runs are paid again: PIC3, PIC1, PIC2, TEN, QUEEN, PIC4, JACK run 3, KING run 4.
        LinePayCase{"W W W K Q", 1, 400, 3},
        // A longer run met later is paid in addition: PIC3 5, PIC1 5, PIC2 1000.
        LinePayCase{"W W P2 P2 P2", 1, 2020, 5},
        // PIC1's run of 4 stops PIC2's run of 3 but no later symbol.
        LinePayCase{"W W W P1 K", 1, 2140, 3},
        // PIC3 pays its five (1000); PIC1 and PIC2 runs of 4 come after a run of 5 and
        // are not paid; TEN, KING, QUEEN, PIC4, JACK pay 20, 20, 20, 50, 20; doubled.
        LinePayCase{"W W W W P3", 1, 2260, 4},
        LinePayCase{"S J J J J", 5, 0, 0},
        LinePayCase{"P4 P4 K K K", 1, 0, 0},
        LinePayCase{"P4 P4 P4 K K", 1, 20, 3},
        LinePayCase{"P2 P2 J J J", 10, 50, 2},
        LinePayCase{"T T T T T", 1, 100, 5},
        LinePayCase{"K P1 P1 P1 P1", 20, 0, 0}));

TEST(LinePays, APictureRunShorterThanTheLinesBestCountIsSkipped) {
  const SpinOutcome o = OutcomeOf(EveryLineShows("P2 P2 P2 K K"));
  std::int16_t bestCount = 4, lineWon = 0;
  EXPECT_EQ(PayLine(o.lineHits, 1, false, 1, bestCount, lineWon), 0);
  EXPECT_EQ(bestCount, 4);
  EXPECT_EQ(lineWon, 0);
  // Non-picture runs are paid whatever the best count says.
  const SpinOutcome kings = OutcomeOf(EveryLineShows("K K K P2 P2"));
  EXPECT_EQ(PayLine(kings.lineHits, 1, false, 1, bestCount, lineWon), 10);
  EXPECT_EQ(bestCount, 3);
}

struct ScatterCase {
  std::int16_t scatterCount, betPerLine, linesPlayed;
  std::int32_t coins;
};

TEST(ScatterPays, AreMultiplesOfTheTotalBet) {
  const ScatterCase cases[] = {
      {0, 20, 20, 0}, {1, 20, 20, 0},  {2, 5, 20, 200},     {2, 1, 1, 2},
      {3, 2, 10, 100}, {4, 3, 15, 450}, {5, 20, 20, 20000}, {5, 1, 5, 250},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScatterPay(c.scatterCount, c.betPerLine, c.linesPlayed), c.coins)
        << c.scatterCount << " SCATTERs at " << c.betPerLine << " x " << c.linesPlayed;
}

// Line 2 (top row) shows three PIC1s, line 6 (top, top, middle, top, top) two,
// lines 11 and 16 three JACKs; line 1 (middle row) only two JACKs, which pay nothing.
const SpinOutcome kGrid = OutcomeOf(ParseGrid("P1 P1 P1 K  Q",
                                              "J  J  K  T  P2",
                                              "J  T  J  J  P3"));

struct PlayedLinesCase {
  std::int16_t linesPlayed;
  std::int32_t coins;
  LineMarkers lineWon;
};

TEST(PayLines, LinesAboveTheLinesPlayedPayNothing) {
  auto won = [](std::initializer_list<int> lines) {
    LineMarkers m{};
    for (int n : lines) m[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n);
    return m;
  };
  const PlayedLinesCase cases[] = {
      {1, 0, won({})},
      {5, 2 * 100, won({2})},
      {10, 2 * (100 + 5), won({2, 6})},
      {15, 2 * (100 + 5 + 5), won({2, 6, 11})},
      {20, 2 * (100 + 5 + 5 + 5), won({2, 6, 11, 16})},
  };
  for (const auto& c : cases) {
    LineMarkers bestCount{}, lineWon{};
    EXPECT_EQ(PayLines(kGrid.lineHits, kGrid.wildOnLine, 2, c.linesPlayed, bestCount, lineWon), c.coins)
        << c.linesPlayed << " lines";
    EXPECT_EQ(lineWon, c.lineWon) << c.linesPlayed << " lines";
  }
}

}  // namespace
}  // namespace zibor
