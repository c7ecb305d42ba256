#pragma once
// The nineteen sounds of the game, each drawn at the rate and length its wave
// is written at. Levels are set afterwards, for the whole set alike.

#include "track.h"

namespace zibor::wavegen {

// Short effects.
Track ReelStopClick(int rate, double seconds);
Track ScatterSparkle(int reel, int rate, double seconds);  // reel 1..5: shorter and higher
Track WinChime(int band, int rate, double seconds);        // band 1..6: brighter and fuller
Track NoCreditBuzz(int rate, double seconds);
Track GambleLostPhrase(int rate, double seconds);

// Music.
Track FreeSpinsJingle(int rate, double seconds);
Track BigWinCelebration(int rate, double seconds);
Track LargeWinCelebration(int rate, double seconds);
Track HugeWinCelebration(int rate, double seconds);
Track FreeSpinsMusicLoop(int rate, double seconds);

}  // namespace zibor::wavegen
