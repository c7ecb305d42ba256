/*
 * Pins the board layout that line sums and line drawing share. It checks the serpentine cell
 * numbering, the row each payline takes on each reel, the per-cell line lists, and the drawn
 * geometry. It also checks that no two sets of reels share a code sum, so a sum names exactly one
 * set of reels.
 */
#include "reels/paylines.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "presentation/line_geometry.h"

namespace zibor {
namespace {

// Cells run down reel 1, up reel 2, down reel 3 and so on, so reel 2's middle row is cell 5.
// Fifteen distinct numbers show that no cell repeats.
TEST(Paylines, CellNumbersRunDownAndUpTheReels) {
  // Rows top, middle, bottom; reels 1..5.
  constexpr int kExpected[3][5] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};
  std::set<int> seen;
  for (int reel = 1; reel <= kReelCount; ++reel) {
    for (Row row : kRows) {
      const int cell = CellNumber(reel, row);
      EXPECT_EQ(cell, kExpected[RowIndex(row)][reel - 1]) << "reel " << reel << " row " << RowIndex(row);
      seen.insert(cell);
    }
  }
  EXPECT_EQ(seen.size(), 15u);
}

// RowLinesOf must return exactly the lines the payline table routes through that cell, in
// ascending order.
TEST(Paylines, RowLinesListTheLinesThroughEachCellInOrder) {
  for (int reel = 1; reel <= kReelCount; ++reel) {
    for (Row row : kRows) {
      std::vector<int> fromTable;
      for (int line = 1; line <= kLineCount; ++line)
        if (PaylineRow(line, reel) == row) fromTable.push_back(line);
      const auto list = RowLinesOf(reel, row).Lines();
      EXPECT_EQ(std::vector<int>(list.begin(), list.end()), fromTable)
          << "reel " << reel << " row " << RowIndex(row);
    }
  }
}

TEST(Paylines, EveryLineIsSymmetricAboutTheMiddleReel) {
  for (int line = 1; line <= kLineCount; ++line) {
    EXPECT_EQ(PaylineRow(line, 1), PaylineRow(line, 5)) << "line " << line;
    EXPECT_EQ(PaylineRow(line, 2), PaylineRow(line, 4)) << "line " << line;
  }
}

TEST(Paylines, TheDrawnLinesPassThroughTheSameCells) {
  for (int line = 1; line <= kLineCount; ++line)
    for (int reel = 1; reel <= kReelCount; ++reel)
      EXPECT_EQ(kLineGeometry[static_cast<std::size_t>(line - 1)].cells[static_cast<std::size_t>(reel - 1)],
                CellNumber(reel, PaylineRow(line, reel)))
          << "line " << line << " reel " << reel;
}

// All 31 nonempty sets of reels need different sums, otherwise RunFromReel1 could not tell them
// apart.
TEST(Paylines, NoTwoSetsOfReelsHaveTheSameSumOfCodes) {
  std::set<int> sums;
  for (int set = 1; set < 32; ++set) {
    int sum = 0;
    for (int reel = 1; reel <= kReelCount; ++reel)
      if (set & (1 << (reel - 1))) sum += reelCode[static_cast<std::size_t>(reel)];
    EXPECT_TRUE(sums.insert(sum).second) << "sum " << sum << " repeats";
  }
  EXPECT_EQ(reelCode, (std::array<std::int16_t, 6>{0, 8, 7, 6, 10, 20}));
}

}  // namespace
}  // namespace zibor
