/*
 * Seeds and steps a four-word generator state. Either constructor expands its seed through
 * SplitMix into the words, Next returns a scrambled copy of one word before shuffling all four,
 * and Mix folds an outside value into the first word and then steps.
 */
#include "platform/random_source.h"

namespace zibor {
namespace {

// Advances the caller's counter, so successive calls on one variable give successive outputs.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomSource::RandomSource(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMix(seed);
}

// The mixer holds the running XOR of the seed words so far, and SplitMix also advances it, so
// state word i depends on seed words 0 through i.
RandomSource::RandomSource(const std::array<std::uint64_t, 4>& seedWords) {
  std::uint64_t mixer = 0;
  for (std::size_t i = 0; i < state_.size(); ++i) {
    mixer ^= seedWords[i];
    state_[i] = SplitMix(mixer);
  }
}

void RandomSource::Mix(std::uint64_t value) {
  // XOR a scrambled clock into one word, then step once so it spreads.
  std::uint64_t x = value;
  state_[0] ^= SplitMix(x);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // never the dead state
  Next();
}

std::uint64_t RandomSource::Next() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

}  // namespace zibor
