#pragma once
// The game's odds by enumeration: every combination of the five reels' stops,
// each as likely as the others, paid by the game's own rules. The pay of a line
// depends only on the five symbols on it, so the rules are asked once per
// combination of five symbols (AddReel, PayLine) and once per SCATTER count
// (ScatterPay); the enumeration then only adds up what they said.

#include <array>
#include <cstdint>
#include <vector>

#include "reels/strips.h"

namespace zibor::math {

// What a set of outcomes adds up to, at one coin per line.
struct OutcomeTotals {
  std::uint64_t outcomes = 0;
  std::uint64_t winSum = 0;          // coins
  std::uint64_t winSquareSum = 0;    // coins squared
  std::uint64_t winning = 0;         // outcomes that win anything
  std::uint64_t winningTwiceBet = 0; // outcomes that win at least twice the total bet
  std::uint64_t threeScatters = 0;   // outcomes with three or more SCATTERs

  bool operator==(const OutcomeTotals&) const = default;
};

// The stops taken by each reel (1..22); all of them by default.
using StopSets = std::array<std::vector<std::int16_t>, kReelCount>;
StopSets AllStops();

// Adds up every combination of the given stops at `linesPlayed` lines and one coin per line.
OutcomeTotals Enumerate(std::int16_t linesPlayed, const StopSets& stops = AllStops());

// The same figures of one outcome, straight from the game's rules as a spin
// evaluates it, for checking the enumeration.
OutcomeTotals EvaluateOneOutcome(std::int16_t linesPlayed, const std::array<std::int16_t, kReelCount>& stops);

// The report's figures, from the totals of all outcomes.
struct MathFigures {
  double rtpPercent = 0;
  double hitFrequency = 0;
  double pThreeOrMoreScatters = 0;
  double pWinAtLeast2x = 0;
  double sdTotalBets = 0;
  double rtpWithFreeSpinsPercent = 0;
};
MathFigures FiguresOf(const OutcomeTotals& totals, std::int16_t linesPlayed);

// The return of a paid spin with the free spins it may award, in multiples of the
// stake: a spin returns r on average and awards 16 spins with probability p; the
// awarding spin is the first of its series, each free spin awards 16 more with
// probability p, and the whole series costs one stake.
double ReturnWithFreeSpins(double r, double p);

}  // namespace zibor::math
