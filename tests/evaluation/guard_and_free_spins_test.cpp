// While the return guard applies, no outcome with three or more SCATTERs
// stands, so no free-spin series can begin.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/commands.h"
#include "reels/line_sums.h"
#include "reels/stop_draw.h"
#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

using Stops = std::array<int, 5>;

class GuardAndFreeSpins : public testing::MachineTest {
 protected:
  // A return of 90 %: above the guard's 87.
  void GuardApplies(std::int32_t wagered) {
    PlayerRecord& p = m.currentPlayer;
    p.credits = 1'000'000;
    p.totalWagered = wagered;
    p.totalWon = wagered / 10 * 9;
    p.gamesPlayed = 0;
    p.reelSpeed = 1;
    m.state.linesPlayed = 20;
  }
};

TEST_F(GuardAndFreeSpins, ThreeFourAndFiveScattersAreVoidedAndDrawnAgain) {
  const struct {
    const char* name;
    Stops scatters;
  } cases[] = {{"three", {1, 3, 1, 1, 9}}, {"four", {1, 3, 1, 5, 9}}, {"five", {1, 7, 1, 5, 9}}};
  const Stops nothing{2, 3, 2, 1, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuardApplies(1000);
    const std::size_t wavesBefore = platform.waves.size();
    platform.ScriptStops({c.scatters[0], c.scatters[1], c.scatters[2], c.scatters[3], c.scatters[4]});
    platform.ScriptStops({nothing[0], nothing[1], nothing[2], nothing[3], nothing[4]});
    OnMainCommand(m, MainCommand::Play1);

    EXPECT_EQ(platform.ScriptedRandomLeft(), 0u) << "the SCATTER outcome was drawn, then a second one";
    EXPECT_EQ(m.state.freeSpinsAwarded, 0);
    EXPECT_EQ(m.state.scatterCount, 0);
    EXPECT_FALSE(m.form.spinsleft.visible);
    for (const Sound s : SoundsPlayed(wavesBefore)) EXPECT_NE(s, Sound::sndFreeSpinsJingle);
    // Only the outcome that stood is booked.
    EXPECT_EQ(m.currentPlayer.gamesPlayed, 1);
    EXPECT_EQ(m.currentPlayer.totalWagered, 1020);
    EXPECT_EQ(m.currentPlayer.totalWon, 900);
    EXPECT_EQ(m.currentPlayer.credits, 1'000'000 - 20);
  }
}

// Remembers every stop drawn, so the test can see which outcomes were voided.
class StopRecordingPlatform : public VirtualPlatform {
 public:
  std::vector<std::int16_t> stops;
  std::uint64_t RandomBits() override {
    const std::uint64_t w = VirtualPlatform::RandomBits();
    stops.push_back(StopFromBits([w] { return w; }));
    return w;
  }
};

TEST(GuardAndFreeSpinsSeeded, NoSeriesBeginsInAThousandSpinsUnderTheGuard) {
  StopRecordingPlatform platform;
  platform.SeedRandom(87);
  platform.recordEvents = false;
  testing::TempDir dir;
  Machine m{platform, dir.path()};
  PlayerRecord& p = m.currentPlayer;
  p.credits = 1'000'000;
  p.totalWagered = 1'000'000;
  p.totalWon = 900'000;
  p.reelSpeed = 1;
  m.state.linesPlayed = 20;

  for (int spin = 0; spin < 1000; ++spin) {
    OnMainCommand(m, MainCommand::Play1);
    ASSERT_EQ(m.state.freeSpinsAwarded, 0) << "spin " << spin;
    ASSERT_LT(m.state.scatterCount, 3) << "spin " << spin;
  }
  EXPECT_EQ(p.gamesPlayed, 1000);

  // The draws did include outcomes with three or more SCATTERs: the guard voided them.
  ASSERT_EQ(platform.stops.size() % 5, 0u);
  int withThreeOrMore = 0;
  for (std::size_t i = 0; i < platform.stops.size(); i += 5) {
    SpinOutcome o;
    for (int r = 1; r <= 5; ++r) AddReel(o, r, ReelWindowAt(r, platform.stops[i + static_cast<std::size_t>(r) - 1]));
    if (o.scatterCount >= 3) ++withThreeOrMore;
  }
  EXPECT_GT(withThreeOrMore, 0);
}

}  // namespace
}  // namespace zibor
