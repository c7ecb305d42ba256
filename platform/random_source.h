#pragma once
// The game's random generator: xoshiro256** seeded from the operating system's
// entropy, with the clock mixed into its running state at every draw. Mixing
// (rather than re-seeding from the clock) keeps the five draws of a spin, made
// microseconds apart, independent of one another.

#include <array>
#include <cstdint>

namespace zibor {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);
  explicit RandomSource(const std::array<std::uint64_t, 4>& seedWords);

  // Folds a fresh value (the clock) into the state without losing entropy.
  void Mix(std::uint64_t value);
  std::uint64_t Next();

 private:
  std::array<std::uint64_t, 4> state_{};
};

// A uniform whole number in [0, n) from a source of uniform 64-bit words, by
// rejection: no outcome is favoured, whatever n is.
template <typename BitSource>
std::uint64_t UniformBelow(BitSource&& nextBits, std::uint64_t n) {
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n);  // a whole number of n-sized buckets
  for (;;) {
    const std::uint64_t x = nextBits();
    if (x < limit) return x % n;
  }
}

}  // namespace zibor
