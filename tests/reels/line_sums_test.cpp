/*
 * Checks how AddReel turns each reel's three visible symbols into per-line sums. A paying symbol
 * adds its reel's code to that symbol's sum on every line crossing its cell, and a WILD adds the
 * code to every paying symbol's sum and marks the line. A SCATTER adds to no sum but is counted
 * and its cell recorded. RunFromReel1 turns a sum back into the length of the run from reel 1.
 * OutcomeOf adds reels 1 to 5 in order, and the expected numbers use the reel codes 8, 7, 6, 10
 * and 20 pinned in paylines_test.
 */
#include "reels/line_sums.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

#include "tests/reels/reel_fixtures.h"

namespace zibor {
namespace {

using testing::EveryLineShows;
using testing::OutcomeOf;
using testing::ParseGrid;

// Reads lineHits by symbol index first, then by line number used directly as the index.
std::int16_t Sum(const SpinOutcome& o, Symbol s, int line) {
  return o.lineHits[static_cast<std::size_t>(Index(s))][static_cast<std::size_t>(line)];
}

// Only these eight symbols get sums, so WILD and SCATTER never appear in the loops over kPaying.
constexpr std::array<Symbol, kPayingSymbolCount> kPaying{Symbol::PIC1, Symbol::PIC2, Symbol::PIC3, Symbol::PIC4,
                                                         Symbol::KING, Symbol::QUEEN, Symbol::JACK, Symbol::TEN};

// Bit reel - 1 marks a reel, and the expected run counts set bits from bit 0 upward. For example,
// set 0b01011 (reels 1, 2 and 4) sums to 8 + 7 + 10 = 25 and must decode to 2, because reel 3
// breaks the run.
TEST(RunFromReel1, EverySetOfReelsDecodesToItsRunFromReel1) {
  for (int set = 0; set < 32; ++set) {
    std::int16_t sum = 0;
    for (int reel = 1; reel <= kReelCount; ++reel)
      if (set & (1 << (reel - 1))) sum = static_cast<std::int16_t>(sum + reelCode[static_cast<std::size_t>(reel)]);
    int run = 0;
    while (run < kReelCount && (set & (1 << run))) ++run;
    EXPECT_EQ(RunFromReel1(sum), run) << "sum " << sum;
  }
}

// None of these values is a sum of distinct reel codes, so each must decode to 0, including
// negatives and the int16 extremes.
TEST(RunFromReel1, SumsNoSetOfReelsMakesAreNoRun) {
  for (std::int16_t sum : {1, 2, 5, 9, 50, 52, 60, 100, -8, -51, 32767, -32768}) EXPECT_EQ(RunFromReel1(sum), 0) << sum;
}

// One line shown on every line: the sums of line 1 for each paying symbol.
struct LineCase {
  const char* line;
  std::map<Symbol, int> sums;  // symbols left out have `otherwise`
  // The sum expected for each paying symbol left out of sums: the codes of the WILD reels alone,
  // or 0 when no WILD shows.
  int otherwise;
  // Whether wildOnLine must be nonzero on every line.
  bool wild;
};

// Prints a case as its line text in gtest output.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class LineSumsOfOneLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineSumsOfOneLine, EachSymbolGetsTheCodesOfItsReels) {
  const LineCase& c = GetParam();
  const SpinOutcome o = OutcomeOf(EveryLineShows(c.line));
  for (int line = 1; line <= kLineCount; ++line) {
    for (Symbol s : kPaying) {
      const auto it = c.sums.find(s);
      EXPECT_EQ(Sum(o, s, line), it == c.sums.end() ? c.otherwise : it->second)
          << kSymbolNames[static_cast<std::size_t>(Index(s))] << " line " << line;
    }
    EXPECT_EQ(o.wildOnLine[static_cast<std::size_t>(line)] != 0, c.wild) << "line " << line;
  }
}

// Worked cases: in "W W W W W" every symbol gets 8 + 7 + 6 + 10 + 20 = 51. In "J J J Q W", JACK
// gets 8 + 7 + 6 + 20 = 41 and QUEEN gets 10 + 20 = 30. In "W W K Q T", KING gets 8 + 7 + 6 = 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSumsOfOneLine,
    ::testing::Values(
        LineCase{"W W W W W", {}, 51, true},
        // The WILD on reel 5 is no part of the JACK run, but it marks the line.
        LineCase{"J J J Q W", {{Symbol::JACK, 41}, {Symbol::QUEEN, 30}}, 20, true},
        // A SCATTER adds nothing: reel 1's code is missing from every sum.
        LineCase{"S J J J J", {{Symbol::JACK, 43}}, 0, false},
        LineCase{"W W K Q T", {{Symbol::KING, 21}, {Symbol::QUEEN, 25}, {Symbol::TEN, 35}}, 15, true},
        LineCase{"P1 P2 P3 P4 K",
                 {{Symbol::PIC1, 8}, {Symbol::PIC2, 7}, {Symbol::PIC3, 6}, {Symbol::PIC4, 10}, {Symbol::KING, 20}},
                 0,
                 false}));

// ClearLineSums must zero every field AddReel fills, shown here on an outcome that holds both
// WILDs and SCATTERs.
TEST(LineSums, ACleanOutcomeHasNoSumsAndNoMarkers) {
  SpinOutcome o = OutcomeOf(EveryLineShows("W S W S W"));
  ClearLineSums(o);
  EXPECT_EQ(o.lineHits, LineHits{});
  EXPECT_EQ(o.wildOnLine, LineMarkers{});
  EXPECT_EQ(o.scatterCount, 0);
  EXPECT_EQ(o.scatterCell, ReelCells{});
  EXPECT_EQ(o.wildCell, ReelCells{});
}

// With reels added from 1 to 5, each later WILD reel overwrites the marker. So "W K W K K" ends on
// reel 3's code 6, and a lone WILD on reel 1 leaves 8.
TEST(LineSums, TheMarkerHoldsTheCodeOfTheLastReelWithAWild) {
  const SpinOutcome o = OutcomeOf(EveryLineShows("W K W K K"));
  EXPECT_EQ(o.wildOnLine[1], 6);
  const SpinOutcome first = OutcomeOf(EveryLineShows("W K K K K"));
  EXPECT_EQ(first.wildOnLine[1], 8);
}

// Expected sums of one symbol: the given value on the given lines, 0 elsewhere.
LineMarkers On(std::initializer_list<int> lines, std::int16_t value) {
  LineMarkers m{};
  for (int n : lines) m[static_cast<std::size_t>(n)] = value;
  return m;
}

// Stop 1 shows SCATTER, JACK and KING from top to bottom. The SCATTER is recorded at cell 1 and
// adds no sum, JACK gets code 8 on the middle-row lines, and KING gets code 8 on the bottom-row
// lines.
TEST(LineSums, Reel1AtStop1ShowsScatterJackKing) {
  SpinOutcome o;
  AddReel(o, 1, ReelWindowAt(1, 1));
  EXPECT_EQ(o.scatterCount, 1);
  EXPECT_EQ(o.scatterCell, (ReelCells{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(o.wildCell, ReelCells{});
  EXPECT_EQ(o.wildOnLine, LineMarkers{});
  for (Symbol s : kPaying) {
    LineMarkers expected{};
    if (s == Symbol::JACK) expected = On({1, 8, 9, 10, 11, 15, 17, 20}, 8);
    if (s == Symbol::KING) expected = On({3, 5, 7, 13, 16, 19}, 8);
    EXPECT_EQ(o.lineHits[static_cast<std::size_t>(Index(s))], expected) << kSymbolNames[Index(s)];
  }
}

// The WILD in cell 14 gives code 20 to every paying symbol and to wildOnLine on the middle-row
// lines. JACK alone also gets 20 on the top-row lines, and the SCATTER in cell 15 adds nothing to
// the bottom-row lines.
TEST(LineSums, Reel5AtStop7ShowsJackWildScatter) {
  SpinOutcome o;
  AddReel(o, 5, ReelWindowAt(5, 7));
  EXPECT_EQ(o.wildCell, (ReelCells{0, 0, 0, 0, 0, 14}));
  EXPECT_EQ(o.scatterCell, (ReelCells{0, 0, 0, 0, 0, 15}));
  EXPECT_EQ(o.scatterCount, 1);
  const LineMarkers middle = On({1, 8, 9, 10, 11, 15, 17, 20}, 20);
  EXPECT_EQ(o.wildOnLine, middle);
  for (Symbol s : kPaying) {
    LineMarkers expected = middle;
    if (s == Symbol::JACK)
      for (int n : {2, 4, 6, 12, 14, 18}) expected[static_cast<std::size_t>(n)] = 20;
    EXPECT_EQ(o.lineHits[static_cast<std::size_t>(Index(s))], expected) << kSymbolNames[Index(s)];
  }
}

// The WILD in cell 1 marks the top-row lines for every symbol, PIC1 adds 8 on the middle-row
// lines, and the SCATTER sits in cell 3.
TEST(LineSums, Reel1AtStop21ShowsWildPic1Scatter) {
  SpinOutcome o;
  AddReel(o, 1, ReelWindowAt(1, 21));
  EXPECT_EQ(o.wildCell[1], 1);
  EXPECT_EQ(o.scatterCell[1], 3);
  const LineMarkers top = On({2, 4, 6, 12, 14, 18}, 8);
  EXPECT_EQ(o.wildOnLine, top);
  for (Symbol s : kPaying) {
    LineMarkers expected = top;
    if (s == Symbol::PIC1)
      for (int n : {1, 8, 9, 10, 11, 15, 17, 20}) expected[static_cast<std::size_t>(n)] = 8;
    EXPECT_EQ(o.lineHits[static_cast<std::size_t>(Index(s))], expected) << kSymbolNames[Index(s)];
  }
}

// All five stops put a SCATTER in the top row, so scatterCell holds the top-row cells 1, 6, 7, 12
// and 13, and the count reaches 5.
TEST(LineSums, FiveScattersAtStops1_9_1_7_9) {
  SpinOutcome o;
  const int stops[] = {1, 9, 1, 7, 9};
  for (int reel = 1; reel <= kReelCount; ++reel) AddReel(o, reel, ReelWindowAt(reel, stops[reel - 1]));
  EXPECT_EQ(o.scatterCount, 5);
  EXPECT_EQ(o.scatterCell, (ReelCells{0, 1, 6, 7, 12, 13}));
}

TEST(LineSums, AGridAddsEachLineFromItsOwnCells) {
  // Line 4 (top, middle, bottom, middle, top) shows K K K K K; line 1 shows Q K Q K W.
  const SpinOutcome o = OutcomeOf(ParseGrid("K  S  T  J  K",
                                            "Q  K  Q  K  W",
                                            "T  J  K  T  P2"));
  EXPECT_EQ(Sum(o, Symbol::KING, 4), 51);
  // Along the middle row, QUEEN sees reels 1 and 3 plus the WILD on reel 5, while KING sees reels
  // 2 and 4 plus the same WILD.
  EXPECT_EQ(Sum(o, Symbol::QUEEN, 1), 8 + 6 + 20);
  EXPECT_EQ(Sum(o, Symbol::KING, 1), 7 + 10 + 20);
  EXPECT_EQ(o.wildOnLine[1], 20);
  EXPECT_EQ(o.wildOnLine[4], 0);
  EXPECT_EQ(o.wildCell, (ReelCells{0, 0, 0, 0, 0, 14}));
  EXPECT_EQ(o.scatterCell, (ReelCells{0, 0, 6, 0, 0, 0}));
  // Line 2 (top row) crosses the SCATTER on reel 2: KING keeps only reels 1 and 5.
  EXPECT_EQ(Sum(o, Symbol::KING, 2), 8 + 20);
}

}  // namespace
}  // namespace zibor
