/*
 * Holds the reel strips to a hand-written table of what each stop shows. Each reel must keep
 * exactly one WILD among the cells that can rest in the window, reel 1 two SCATTERs and every
 * other reel one. No stop may show two SCATTERs, and reel 5 must show WILD and SCATTER together
 * only at stops 7 and 8.
 */
#include "reels/strips.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reels/line_sums.h"
#include "tests/reels/reel_fixtures.h"

namespace zibor {
namespace {

// What each stop shows, top / middle / bottom, reels 1..5: the contract the
// strips must keep. Written out on its own, not derived from the strips.
constexpr const char* kStopTable[kStopCount][kReelCount] = {
    /*  1 */ {"S J K", "T W K", "S T Q", "P3 P2 Q", "T P4 K"},
    /*  2 */ {"J K T", "W K Q", "T Q P4", "P2 Q K", "P4 K Q"},
    /*  3 */ {"K T P4", "K Q T", "Q P4 P2", "Q K T", "K Q P2"},
    /*  4 */ {"T P4 J", "Q T J", "P4 P2 J", "K T K", "Q P2 P3"},
    /*  5 */ {"P4 J P3", "T J Q", "P2 J P3", "T K S", "P2 P3 J"},
    /*  6 */ {"J P3 T", "J Q J", "J P3 T", "K S P3", "P3 J W"},
    /*  7 */ {"P3 T Q", "Q J S", "P3 T P4", "S P3 P2", "J W S"},
    /*  8 */ {"T Q P4", "J S P3", "T P4 P2", "P3 P2 Q", "W S P3"},
    /*  9 */ {"Q P4 T", "S P3 P2", "P4 P2 W", "P2 Q W", "S P3 J"},
    /* 10 */ {"P4 T P4", "P3 P2 Q", "P2 W T", "Q W J", "P3 J P4"},
    /* 11 */ {"T P4 J", "P2 Q J", "W T P4", "W J T", "J P4 Q"},
    /* 12 */ {"P4 J K", "Q J Q", "T P4 J", "J T K", "P4 Q P2"},
    /* 13 */ {"J K Q", "J Q K", "P4 J Q", "T K P4", "Q P2 J"},
    /* 14 */ {"K Q P4", "Q K T", "J Q P3", "K P4 T", "P2 J P4"},
    /* 15 */ {"Q P4 P3", "K T P4", "Q P3 P1", "P4 T J", "J P4 P3"},
    /* 16 */ {"P4 P3 P2", "T P4 K", "P3 P1 P4", "T J P1", "P4 P3 K"},
    /* 17 */ {"P3 P2 K", "P4 K Q", "P1 P4 T", "J P1 P4", "P3 K P1"},
    /* 18 */ {"P2 K P4", "K Q J", "P4 T P3", "P1 P4 T", "K P1 P3"},
    /* 19 */ {"K P4 W", "Q J P1", "T P3 J", "P4 T P3", "P1 P3 K"},
    /* 20 */ {"P4 W P1", "J P1 K", "P3 J K", "T P3 Q", "P3 K J"},
    /* 21 */ {"W P1 S", "P1 K T", "J K P2", "P3 Q P4", "K J T"},
    /* 22 */ {"P1 S J", "K T P3", "K P2 T", "Q P4 P2", "J T P4"},
};

// Turns a table entry such as "T W K" into a top, middle, bottom window with ParseSymbol; a fourth
// word fails the test, but the first three are still returned.
ReelWindow Window(const char* text) {
  const std::string row = text;
  std::istringstream in(row);
  std::string a, b, c, rest;
  in >> a >> b >> c;
  EXPECT_FALSE(in >> rest) << text;
  return {testing::ParseSymbol(a), testing::ParseSymbol(b), testing::ParseSymbol(c)};
}

TEST(Strips, EveryStopShowsWhatTheStopTableSays) {
  for (int stop = 1; stop <= kStopCount; ++stop)
    for (int reel = 1; reel <= kReelCount; ++reel)
      EXPECT_EQ(ReelWindowAt(reel, stop), Window(kStopTable[stop - 1][reel - 1]))
          << "reel " << reel << " stop " << stop;
}

// Cells 2..25 are the only ones ever at rest in the window.
int CountAtRest(int reel, Symbol s) {
  // kStrips is indexed from zero, so reel r and cell c are read as kStrips[r - 1][c - 1].
  int count = 0;
  for (int cell = 2; cell <= 25; ++cell)
    if (kStrips[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(cell - 1)] == s) ++count;
  return count;
}

TEST(Strips, OneWildPerReelAndNeverTwoScattersInView) {
  for (int reel = 1; reel <= kReelCount; ++reel) {
    EXPECT_EQ(CountAtRest(reel, Symbol::WILD), 1) << "reel " << reel;
    // Reel 1 holds two SCATTERs at rest, so the per-stop check below is what shows they never
    // share a window.
    EXPECT_EQ(CountAtRest(reel, Symbol::SCATTER), reel == 1 ? 2 : 1) << "reel " << reel;
    for (int stop = 1; stop <= kStopCount; ++stop) {
      // A fresh outcome for each stop keeps one stop's counts out of the next.
      SpinOutcome o;
      AddReel(o, reel, ReelWindowAt(reel, stop));
      EXPECT_LE(o.scatterCount, 1) << "reel " << reel << " stop " << stop;
    }
  }
}

TEST(Strips, Reel5ShowsWildAndScatterTogetherAtStops7And8) {
  for (int stop = 1; stop <= kStopCount; ++stop) {
    SpinOutcome o;
    AddReel(o, 5, ReelWindowAt(5, stop));
    // Index 5 of scatterCell and wildCell is reel 5, and a nonzero entry means the window holds
    // that symbol; both must be set at stops 7 and 8 and at no other stop.
    EXPECT_EQ(o.scatterCell[5] != 0 && o.wildCell[5] != 0, stop == 7 || stop == 8) << "stop " << stop;
  }
}

}  // namespace
}  // namespace zibor
