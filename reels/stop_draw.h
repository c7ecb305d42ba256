#pragma once
// The draw of a reel's stop: one of the 22 stops, each equally likely, from the
// platform's uniform random bits. The mapping rejects the few words that would
// favour the low stops, and a word w it keeps gives stop w % 22 + 1, so a
// scripted word s - 1 stops the reel at s.

#include <cstdint>

#include "platform/platform.h"
#include "platform/random_source.h"
#include "reels/strips.h"

namespace zibor {

template <typename BitSource>
std::int16_t StopFromBits(BitSource&& nextBits) {
  return static_cast<std::int16_t>(UniformBelow(nextBits, kStopCount) + 1);
}

std::int16_t DrawStop(Platform& platform);

// The resting top of a strip picture at `stop`, in twips.
constexpr std::int32_t ReelTopOf(std::int16_t stop) { return -kCellTwips * std::int32_t{stop}; }

}  // namespace zibor
