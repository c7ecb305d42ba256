#include "reels/stop_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/random_source.h"

namespace zibor {
namespace {

TEST(StopFromBits, AWordBelowTheLimitGivesItsRemainderPlusOne) {
  for (std::uint64_t s = 1; s <= 22; ++s) {
    std::uint64_t word = s - 1;
    EXPECT_EQ(StopFromBits([&] { return word; }), static_cast<std::int16_t>(s));
    word = s - 1 + 22 * 1000003;
    EXPECT_EQ(StopFromBits([&] { return word; }), static_cast<std::int16_t>(s));
  }
}

TEST(StopFromBits, WordsInTheLastPartialBucketAreDrawnAgain) {
  // 2^64 leaves 16 words over 22-sized buckets; the top 16 would favour stops 1..16.
  std::deque<std::uint64_t> words{UINT64_MAX, UINT64_MAX - 15, UINT64_MAX - 16, 4};
  EXPECT_EQ(StopFromBits([&] { const auto w = words.front(); words.pop_front(); return w; }),
            static_cast<std::int16_t>((UINT64_MAX - 16) % 22 + 1));
  EXPECT_EQ(words.size(), 1u);
}

TEST(StopFromBits, TheTopsOfTheFirstAndLastStops) {
  EXPECT_EQ(ReelTopOf(1), -1500);
  EXPECT_EQ(ReelTopOf(22), -33000);
}

// --- Uniformity and independence, by chi-square at 99 % confidence ---

// A million spins give each reel a million draws and each pair table about 2000
// draws per cell. A bias is caught with fewer.
constexpr int kSpins = 1'000'000;
constexpr int kSpinsForABias = 100'000;

// The 99 % point of chi-square with df degrees of freedom (Wilson-Hilferty; within
// 0.1 % of the exact value for the df used here).
double Critical99(int df) {
  const double z = 2.3263478740;
  const double k = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - k + z * std::sqrt(k), 3.0);
}

double ChiSquare(const std::vector<std::int64_t>& counts) {
  std::int64_t total = 0;
  for (auto c : counts) total += c;
  const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
  double sum = 0;
  for (auto c : counts) sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
  return sum;
}

struct Statistic {
  std::string name;
  double value;
  double critical;
  bool Passes() const { return value < critical; }
};

// Draws `spins` spins of five reels with `drawStop` and measures each reel's stops,
// the pairs of neighbouring reels of a spin and the pairs of a reel's stops in
// successive spins.
template <typename DrawStopFn>
std::vector<Statistic> MeasureSpins(int spins, DrawStopFn&& drawStop) {
  // Plain counters: this loop runs five million times, also under the sanitizers.
  std::vector<std::int64_t> singleCounts(5 * 22), neighbourCounts(4 * 484), successiveCounts(5 * 484);
  std::int64_t* single = singleCounts.data();
  std::int64_t* neighbours = neighbourCounts.data();
  std::int64_t* successive = successiveCounts.data();
  int previous[5] = {};
  int stop[5] = {};
  for (int spin = 0; spin < spins; ++spin) {
    for (int r = 0; r < 5; ++r) {
      stop[r] = drawStop() - 1;
      ++single[r * 22 + stop[r]];
      if (spin > 0) ++successive[r * 484 + previous[r] * 22 + stop[r]];
    }
    for (int r = 0; r < 4; ++r) ++neighbours[r * 484 + stop[r] * 22 + stop[r + 1]];
    for (int r = 0; r < 5; ++r) previous[r] = stop[r];
  }
  auto table = [](const std::vector<std::int64_t>& counts, int i, int size) {
    return std::vector<std::int64_t>(counts.begin() + i * size, counts.begin() + (i + 1) * size);
  };
  std::vector<Statistic> stats;
  for (std::size_t r = 0; r < 5; ++r)
    stats.push_back({"stops of reel " + std::to_string(r + 1), ChiSquare(table(singleCounts, static_cast<int>(r), 22)), Critical99(21)});
  for (std::size_t r = 0; r < 4; ++r)
    stats.push_back({"reels " + std::to_string(r + 1) + " and " + std::to_string(r + 2), ChiSquare(table(neighbourCounts, static_cast<int>(r), 484)),
                     Critical99(483)});
  for (std::size_t r = 0; r < 5; ++r)
    stats.push_back({"reel " + std::to_string(r + 1) + " in successive spins", ChiSquare(table(successiveCounts, static_cast<int>(r), 484)),
                     Critical99(483)});
  return stats;
}

// A clock in microseconds that moves a few microseconds between draws, as the
// five draws of one spin do.
struct SlowClock {
  std::uint64_t micros = 1'700'000'000'000'000ULL;
  std::uint64_t Tick() { return micros += 3; }
};

TEST(StopDraw, StopsAreUniformAndReelsIndependent) {
  RandomSource generator(0x5107'2150ULL);
  SlowClock clock;
  const auto stats = MeasureSpins(kSpins, [&] {
    return StopFromBits([&] {
      generator.Mix(clock.Tick());
      return generator.Next();
    });
  });
  for (const auto& s : stats) EXPECT_TRUE(s.Passes()) << s.name << ": " << s.value << " >= " << s.critical;
}

TEST(StopDraw, TheStatisticCatchesAModuloBias) {
  // Folding 23 values onto 22 makes stop 1 twice as likely as the others.
  RandomSource generator(0x5107'2150ULL);
  const auto stats = MeasureSpins(kSpinsForABias, [&] { return static_cast<int>(generator.Next() % 23 % 22) + 1; });
  for (const auto& s : stats) EXPECT_FALSE(s.Passes()) << s.name << ": " << s.value << " < " << s.critical;
}

TEST(StopDraw, TheStatisticCatchesReelsReseededFromACoarseClock) {
  // Replacing the state by a clock of 1/64 s gives the reels of one spin the same
  // seed, so neighbouring reels always stop alike.
  SlowClock clock;
  const auto stats = MeasureSpins(kSpinsForABias, [&] {
    RandomSource reseeded(clock.Tick() / 15625);
    return StopFromBits([&] { return reseeded.Next(); });
  });
  for (std::size_t i = 5; i < 9; ++i)
    EXPECT_FALSE(stats[i].Passes()) << stats[i].name << ": " << stats[i].value << " < " << stats[i].critical;
}

}  // namespace
}  // namespace zibor
