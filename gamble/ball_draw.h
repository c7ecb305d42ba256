#pragma once
// The ball of the red/black wheel: where it ends, which colour that is, and how
// a bet on each colour runs (laps, pause factors, sounds, the loss text).

#include <cstdint>
#include <string_view>

#include "machine/sounds.h"
#include "platform/random_source.h"

namespace zibor {

class Platform;

inline constexpr int kBallPositions = 16;

enum class BetColour { Red, Black };

// How a bet on one colour plays out.
struct BetRule {
  BetColour colour;
  int laps;            // L: full laps before the run-out
  int lapPauseFactor;  // a: each frame of lap k pauses a * k ms
  int runPauseFactor;  // b: run-out frame i pauses b * i ms
  Sound winSound;
  int lossPauseMs;  // P: the pause after the losing sound
  std::string_view lossText;
};

inline constexpr BetRule kRedBet{BetColour::Red, 10, 4, 10, Sound::sndChimeA, 1500, "No Win"};
inline constexpr BetRule kBlackBet{BetColour::Black, 5, 8, 20, Sound::sndChimeB, 1000, " No Win"};

// Odd positions sit on the sector borders: a ball drawn there rolls on to the next one.
constexpr int FinalBallPosition(int drawn) { return drawn % 2 == 1 ? drawn + 1 : drawn; }

// 4, 8, 12 and 16 are red; 2, 6, 10 and 14 are black.
constexpr BetColour ColourOfPosition(int finalPosition) {
  return finalPosition % 4 == 0 ? BetColour::Red : BetColour::Black;
}

// A drawn position 1..16, each equally likely (a kept word w gives w % 16 + 1),
// moved on to its final, even, position.
template <typename BitSource>
int BallFromBits(BitSource&& nextBits) {
  return FinalBallPosition(static_cast<int>(UniformBelow(nextBits, kBallPositions)) + 1);
}

// The ball of one bet, from the game's generator.
int DrawBallPosition(Platform& platform);

}  // namespace zibor
