#include "reels/line_sums.h"

namespace zibor {

ReelWindow ReelWindowAt(int reel, int stop) {
  return {StripSymbolAt(reel, stop, 0), StripSymbolAt(reel, stop, 1), StripSymbolAt(reel, stop, 2)};
}

int RunFromReel1(std::int16_t sum) {
  // Codes 8, 7, 6, 10, 20 for reels 1..5: a run of n ends where reel n + 1 is missing.
  switch (sum) {
    case 51:  // 1 2 3 4 5
      return 5;
    case 31:  // 1 2 3 4
      return 4;
    case 21:  // 1 2 3
    case 41:  // 1 2 3 5
      return 3;
    case 15:  // 1 2
    case 25:  // 1 2 4
    case 35:  // 1 2 5
    case 45:  // 1 2 4 5
      return 2;
    case 8:
    case 14:
    case 18:
    case 24:
    case 28:
    case 34:
    case 38:
    case 44:  // reel 1 without reel 2
      return 1;
    default:
      return 0;
  }
}

}  // namespace zibor
